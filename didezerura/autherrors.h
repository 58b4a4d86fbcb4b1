#pragma once

// The identifiers the web service answers a refused sign-in with. Any other refusal carries a
// readable message instead.

namespace didezerura::auth_error {

inline constexpr const char *TokenNotFound = "{0421372F-9B40-4D30-B169-C62D30E34E46}";
inline constexpr const char *EmailNotApproved = "{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}";
inline constexpr const char *EmailConfirmationRequired = "{3F0724D0-5062-4E98-A036-1F2008FDAA87}";
inline constexpr const char *SocialAccountEmailRequired = "{7C4117B2-BFB6-4FE7-8F73-EE97816FEE72}";
// The encrypted password was made for a key the web service no longer holds.
inline constexpr const char *AuthenticationServerChanged = "{EB602EE5-68F8-4EB2-A6AD-E1DBC3A6D307}";

} // namespace didezerura::auth_error
