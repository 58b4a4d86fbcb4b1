#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

// The internet-provider contract the web service names for the user.
struct IspContract {
    // The name differs from the one stored at the previous sign-in; reset once the user saw it.
    bool updated = false;
    QString name;
    QString imageUrl;
};

// The signed-in user's record. A new one is made for every sign-in attempt and held by the
// application in a std::shared_ptr; readers keep shared copies, so an old copy keeps its old
// values. Written on the GUI thread only.
struct Account {
    std::int32_t userId = 0;
    QString email;
    std::string hardwareId;
    std::int32_t affiliateId = 0;
    std::int32_t clientId = 0;
    bool requirePasswordChange = false;
    QString ipAddress;
    QString region;
    QString countryCode;
    QString countryName;
    QString city;
    QString asn;
    QString isp;
    QString token;
    std::optional<IspContract> ispContract;
    // The account's user category, product type and billing cycle as the sign-in names them;
    // analytics events carry them.
    QString userCategory;
    QString productType;
    QString billingCycle;
    // Where the user's subscription came from ("origin" of its record in the sign-in reply);
    // "prepaid-discord" for the Discord partnership offer.
    QString origin;
    // The name of the product the account holds ("productName" of its record in the sign-in reply).
    QString productName;
};
