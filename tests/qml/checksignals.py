#!/usr/bin/env python3
"""Every signal that a C++ object handed to the interface declares has a reaction in its QML.

checksignals.py SOURCE_DIR [--list]   (--list also prints every object with its signals)

The objects are the ones QML reaches: the module's singletons and types (QML_ELEMENT,
QML_NAMED_ELEMENT, QML_FOREIGN), the root context's properties (app/startup.cpp), and the
objects those hand on through their properties and invokables. A signal counts as heard when a
QML file that names its object (or, for an object reached through another, any QML file) has a
handler for it (`onName:`, `function onName(`) or connects to it (`.name.connect(`). A property's
NOTIFY signal is heard through bindings and is not asked for. The signals that deliberately have
no reaction are listed below with the reason; a listed signal that QML hears after all, or that
no longer exists, fails too, so the list stays true."""
import re
import sys
from pathlib import Path

# (class, signal): why the interface does not react to it.
ROUTES_APPLIED = ("the stored route choice, for C++ listeners (its arguments are C++ objects QML cannot read); "
                  "the game page follows the controller's properties")
DELIBERATELY_UNHEARD = {
    ("ErrorInterface", "userMessageShown"):
        "the view's report that it showed a user message, heard by the application object",
    ("ErrorInterface", "userMessageMuted"):
        "the view's report that a user message is not to be shown again, heard by the application object",
    ("ErrorInterface", "alertRead"):
        "the view's report that the user closed the alert's toast, heard by the alerts' receiver",
    ("ErrorInterface", "displayCustomServerRemoved"):
        "the window gives no notice of a removed community server; the game page shows the choice as it now is",
    ("GamePageController", "appReset"): ROUTES_APPLIED,
    ("GamePageController", "autoContinentalRoutesApplied"): ROUTES_APPLIED,
    ("GamePageController", "autoRegionalRoutesApplied"): ROUTES_APPLIED,
    ("GamePageController", "manualRoutesApplied"): ROUTES_APPLIED,
    ("GamePageController", "communityServerPingUpdated"):
        "each measured ping reaches the page through the communityServers property",
    ("GamePageController", "communityServersPingDone"):
        "the end of a measurement: the page shows the pings as they come, through communityServers",
    ("LastSessionData", "changed"):
        "one signal after a whole update, for C++; the card binds to each property's own change signal",
    ("RTT_SamplesGenerator", "sampleAdded"):
        "the samples feed the charts' controller in C++ (RttChartController), which QML draws",
    ("RTT_SamplesGenerator", "samplesCleared"):
        "the samples feed the charts' controller in C++ (RttChartController), which QML draws",
    ("Speedtest", "configRetrieved"):
        "a step of the test, kept in its result; the page follows the test's state",
    ("Speedtest", "bestServerFound"):
        "a step of the test, kept in its result; the page follows the test's state",
}

# The root context's properties: name -> class. A property set in app/startup.cpp that is missing
# here fails the check, so that its signals are looked at too.
CONTEXT_PROPERTIES = {
    "connectionsModel": "ConnectionsModel",
    "ErrorInterface": "ErrorInterface",
    "NetworkMapController": "NetworkMapController",
}

SOURCE_DIRS = ("app", "controllers", "core", "diagnostics", "engine", "models", "proxy", "system",
               "webservice", "network", "storage", "apps", "capture", "qml")

root = Path(sys.argv[1])
problems = []

class_re = re.compile(r"^\s*class\s+(?:\w+_EXPORT\s+)?(\w+)(?:\s+final)?\s*(?::\s*([^{]*))?\{", re.M)


def class_body(text, start):
    """The text from just after a class's opening brace to its closing one."""
    depth = 1
    for index in range(start, len(text)):
        if text[index] == "{":
            depth += 1
        elif text[index] == "}":
            depth -= 1
            if depth == 0:
                return text[start:index]
    return text[start:]


headers = {}
for folder in SOURCE_DIRS:
    for path in sorted((root / folder).rglob("*.h")):
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in class_re.finditer(text):
            body = class_body(text, match.end())
            if "Q_OBJECT" not in body:
                continue
            bases = re.findall(r"(?:public|protected|private)\s+(\w+)", match.group(2) or "")
            headers.setdefault(match.group(1), (path, body, bases))


def signals_of(name):
    """The class's own and its bases' signals, less the NOTIFY ones."""
    found, notify = [], set()
    while name in headers:
        path, body, bases = headers[name]
        notify |= set(re.findall(r"\bNOTIFY\s+(\w+)", body))
        for section in re.finditer(r"(?:Q_SIGNALS|signals)\s*:(.*?)(?=^\s*(?:public|private|protected)\b|\Z)",
                                   body, re.S | re.M):
            for signal in re.findall(r"^\s*void\s+(\w+)\s*\(", section.group(1), re.M):
                found.append((name, signal, path))
        name = bases[0] if bases else None
    return [entry for entry in found if entry[1] not in notify]


# The objects QML reaches, each with the name it is reached by (None: through another object).
reached = {}
for folder in SOURCE_DIRS:
    for path in sorted((root / folder).rglob("*.h")):
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in class_re.finditer(text):
            body = class_body(text, match.end())
            named = re.search(r"QML_NAMED_ELEMENT\((\w+)\)", body)
            foreign = re.search(r"QML_FOREIGN\((\w+)\)", body)
            if foreign:
                reached[foreign.group(1)] = named.group(1) if named else None
            elif "QML_ELEMENT" in body:
                reached[match.group(1)] = match.group(1)
# The foreign declarations are structs.
for path in sorted((root / "qml").rglob("*.h")):
    text = path.read_text(encoding="utf-8", errors="replace")
    for block in re.finditer(r"struct\s+\w+\s*\{(.*?)\};", text, re.S):
        foreign = re.search(r"QML_FOREIGN\((\w+)\)", block.group(1))
        named = re.search(r"QML_NAMED_ELEMENT\((\w+)\)", block.group(1))
        if foreign:
            reached[foreign.group(1)] = named.group(1) if named else None

startup = (root / "app/startup.cpp").read_text(encoding="utf-8")
for name in re.findall(r'setContextProperty\(QStringLiteral\("(\w+)"\)', startup):
    if name not in CONTEXT_PROPERTIES:
        problems.append(f"context property {name}: add its class to CONTEXT_PROPERTIES of {Path(__file__).name}")
for name, cls in CONTEXT_PROPERTIES.items():
    reached[cls] = name

# What the reached objects hand on: QObject pointers of their properties and invokables.
pending = list(reached)
while pending:
    cls = pending.pop()
    if cls not in headers:
        continue
    body = headers[cls][1]
    handed = re.findall(r"Q_PROPERTY\(\s*(?:const\s+)?(\w+)\s*\*", body)
    handed += re.findall(r"Q_INVOKABLE\s+(?:const\s+)?(\w+)\s*\*", body)
    for other in handed:
        if other in headers and other not in reached:
            reached[other] = None
            pending.append(other)

qml_files = {path: path.read_text(encoding="utf-8") for path in sorted((root / "qml").rglob("*.qml"))}
qml_files.update({path: path.read_text(encoding="utf-8") for path in sorted((root / "qml").rglob("*.js"))})


def heard(qml_name, signal):
    handler = "on" + signal[0].upper() + signal[1:]
    pattern = re.compile(r"(?:\b%s\s*:|function\s+%s\s*\(|\.%s\.connect\s*\()" % (handler, handler, signal))
    for text in qml_files.values():
        if qml_name and not re.search(r"\b%s\b" % qml_name, text):
            continue
        if pattern.search(text):
            return True
    return False


checked = set()
for cls, qml_name in sorted(reached.items()):
    if cls not in headers:
        problems.append(f"{cls}: handed to QML, but no header declares it")
        continue
    for owner, signal, path in signals_of(cls):
        key = (owner, signal)
        if key in checked:
            continue
        checked.add(key)
        listed = key in DELIBERATELY_UNHEARD
        if heard(qml_name, signal):
            if listed:
                problems.append(f"{owner}::{signal} is heard in QML: take it off DELIBERATELY_UNHEARD")
        elif not listed:
            problems.append(f"{owner}::{signal} ({path.relative_to(root)}): no QML reacts to it")
for key in DELIBERATELY_UNHEARD:
    if key not in checked:
        problems.append(f"{key[0]}::{key[1]} is listed in DELIBERATELY_UNHEARD but is no signal handed to QML")

if "--list" in sys.argv:
    for cls, qml_name in sorted(reached.items()):
        print(cls, qml_name, [s for _, s, _ in signals_of(cls)] if cls in headers else "?")
if problems:
    print("Signals of the objects handed to QML:\n  " + "\n  ".join(problems))
    sys.exit(1)
print(f"all {len(checked)} signals of {len(reached)} objects handed to QML have their reaction")
