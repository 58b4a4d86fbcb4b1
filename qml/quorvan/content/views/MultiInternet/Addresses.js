.pragma library

// What a missing public address reads. A connection without the other family cannot have it at
// all; one with it simply has no answer from the address lookup yet (or never will): "-".
function publicIPv4Missing(entry, onlyIPv6) {
    return entry && entry.ipv4 ? "-" : onlyIPv6
}

function publicIPv6Missing(entry, onlyIPv4) {
    return entry && entry.ipv6 ? "-" : onlyIPv4
}
