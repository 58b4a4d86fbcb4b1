import QtQuick

// This Qt's QML tools lack the description of ListModel and ListElement.
// qmllint disable

// The AWS regions the real-time tab can ping for its "Amazon AWS" entry.
ListModel {
    id: model

    function find(endpoint) {
        for (let i = 0; i < count; ++i) {
            if (get(i).AWSEndpoint === endpoint)
                return get(i)
        }
        return undefined
    }

    ListElement { name: "US East (N. Virginia)"; flag: "US"; AWSServer: "us-east-1"; AWSEndpoint: "ec2.us-east-1.amazonaws.com"; continent: "NA" }
    ListElement { name: "US West (Oregon)"; flag: "US"; AWSServer: "us-west-2"; AWSEndpoint: "ec2.us-west-2.amazonaws.com"; continent: "NA" }
    ListElement { name: "South America (São Paulo)"; flag: "BR"; AWSServer: "sa-east-1"; AWSEndpoint: "ec2.sa-east-1.amazonaws.com"; continent: "SA" }
    ListElement { name: "Europe (Frankfurt)"; flag: "DE"; AWSServer: "eu-central-1"; AWSEndpoint: "ec2.eu-central-1.amazonaws.com"; continent: "EU" }
    ListElement { name: "Asia Pacific (Tokyo)"; flag: "JP"; AWSServer: "ap-northeast-1"; AWSEndpoint: "ec2.ap-northeast-1.amazonaws.com"; continent: "AS" }
    ListElement { name: "Asia Pacific (Sydney)"; flag: "AU"; AWSServer: "ap-southeast-2"; AWSEndpoint: "ec2.ap-southeast-2.amazonaws.com"; continent: "OC" }
    ListElement { name: "Africa (Cape Town)"; flag: "ZA"; AWSServer: "af-south-1"; AWSEndpoint: "ec2.af-south-1.amazonaws.com"; continent: "AF" }
}
