/*
 * Plays a WMI service from tables in memory: namespaces hold classes, and classes hold property
 * names and instances. A caller goes from createLocator through connectServer to a services
 * object, which passes queries, class lookups and method calls back to EmulatedWmi together with
 * its namespace. Query text runs through WqlParser, is matched against the instances and comes
 * back as copied objects in an enumerator. Namespace, class and property names are compared
 * without regard to case. Tables, injected failures and journals share one mutex, which the
 * helpers findClass and failure expect their caller to hold.
 */
#include "emulatedwmi.h"

#include "../widetext.h"

#include <algorithm>
#include <cwctype>

namespace platform {
namespace {

bool sameText(const std::wstring &a, const std::wstring &b)
{
    return toLower(a) == toLower(b);
}

// An object handed out by the service: a copy of the class's or instance's properties, so it
// stays valid whatever the service does afterwards.
class EmulatedWmiObject final : public WmiObject {
public:
    // Both failures are fixed when the object is made, so clearing them in the service later does
    // not change an object already handed out.
    EmulatedWmiObject(std::wstring className, std::vector<std::pair<std::wstring, WmiValue>> properties,
                      std::optional<HResult> namesFailure, std::optional<HResult> methodFailure = std::nullopt)
        : className_(std::move(className)), properties_(std::move(properties)), namesFailure_(namesFailure),
          methodFailure_(methodFailure)
    {
    }

    // Only the network adapter class has methods here: Disable and Enable.
    HResult getMethod(const std::wstring &name) const override
    {
        if (methodFailure_)
            return *methodFailure_;
        if (sameText(className_, L"Win32_NetworkAdapter") && (sameText(name, L"Disable") || sameText(name, L"Enable")))
            return WbemS_NoError;
        return WbemE_NotFound;
    }

    // Copies the value out, matching the name in any case. "__CLASS" is answered from className_
    // even when getNames leaves it out. An unknown name leaves value as it was.
    HResult get(const std::wstring &name, WmiValue &value) const override
    {
        if (sameText(name, L"__CLASS")) {
            value = className_;
            return WbemS_NoError;
        }
        for (const auto &[property, v] : properties_) {
            if (sameText(property, name)) {
                value = v;
                return WbemS_NoError;
            }
        }
        return WbemE_NotFound;
    }

    HResult getNames(std::int32_t flags, std::vector<std::wstring> &names) const override
    {
        if (namesFailure_)
            return *namesFailure_;
        // The list is replaced, not extended; when a names failure is set, the return above leaves
        // it as the caller passed it.
        names.clear();
        if (!(flags & WbemFlagNonsystemOnly))
            names.push_back(L"__CLASS");
        for (const auto &property : properties_)
            names.push_back(property.first);
        return WbemS_NoError;
    }

private:
    std::wstring className_;
    std::vector<std::pair<std::wstring, WmiValue>> properties_;
    std::optional<HResult> namesFailure_;
    std::optional<HResult> methodFailure_;
};

// Walks a finished list of results, one object per call. The number passed to next is ignored,
// since there is nothing to wait for. Objects are shared, so one already fetched outlives the
// enumerator.
class EmulatedWmiEnumerator final : public WmiEnumerator {
public:
    explicit EmulatedWmiEnumerator(std::vector<std::shared_ptr<WmiObject>> objects) : objects_(std::move(objects)) {}

    HResult next(std::uint32_t, std::shared_ptr<WmiObject> &object) override
    {
        // Past the end each call empties the pointer and returns WbemS_False, so a loop may test
        // either of them.
        if (position_ >= objects_.size()) {
            object.reset();
            return WbemS_False;
        }
        object = objects_[position_++];
        return WbemS_NoError;
    }

private:
    std::vector<std::shared_ptr<WmiObject>> objects_;
    std::size_t position_ = 0;
};

// The parsed form of the WQL subset.
struct Query {
    // Set for "SELECT *"; properties then stays empty and the query uses the class's whole list.
    bool all = false;
    std::vector<std::wstring> properties;
    std::wstring className;
    // Empty without a WHERE clause. Otherwise whereNotNull holds the condition if it is set, and
    // whereValue does if it is not.
    std::optional<std::wstring> whereProperty;
    WmiValue whereValue;
    // "IS NULL" (false) or "IS NOT NULL" (true) in place of a comparison.
    std::optional<bool> whereNotNull;
};

// Reads the text once from left to right. It accepts SELECT with * or a list of names, FROM with a
// class, and at most one WHERE condition: "property = literal" or "property IS [NOT] NULL". It
// keeps a reference to the text, which must outlive the parser, while the Query it returns owns
// its strings.
class WqlParser {
public:
    explicit WqlParser(const std::wstring &text) : text_(text) {}

    // "SELECT Name, Model FROM Win32_ComputerSystem WHERE Name = 'pc'" gives the properties Name
    // and Model, the class Win32_ComputerSystem, the whereProperty Name and the text pc as
    // whereValue. Whether the class and the properties exist is checked later, in
    // EmulatedWmi::query.
    std::optional<Query> parse()
    {
        Query query;
        if (!keyword(L"select"))
            return std::nullopt;
        skipBlanks();
        if (peek() == L'*') {
            ++pos_;
            query.all = true;
        } else {
            // A name missing after a comma is caught one step later: in "SELECT Name, FROM X" the
            // loop takes FROM as a property, and the check for the keyword then finds X.
            do {
                auto name = identifier();
                if (!name)
                    return std::nullopt;
                query.properties.push_back(*name);
                skipBlanks();
            } while (take(L','));
        }
        if (!keyword(L"from"))
            return std::nullopt;
        auto className = identifier();
        if (!className)
            return std::nullopt;
        query.className = *className;
        skipBlanks();
        if (atEnd())
            return query;
        if (!keyword(L"where"))
            return std::nullopt;
        auto property = identifier();
        if (!property)
            return std::nullopt;
        query.whereProperty = *property;
        // A keyword that does not match gives its position back, so for "Name = 1" this test fails
        // and parsing goes on at the equals sign.
        if (keyword(L"is")) {
            const bool negated = keyword(L"not");
            if (!keyword(L"null"))
                return std::nullopt;
            query.whereNotNull = negated;
            skipBlanks();
            return atEnd() ? std::optional<Query>(query) : std::nullopt;
        }
        skipBlanks();
        if (!take(L'='))
            return std::nullopt;
        skipBlanks();
        auto value = literal();
        if (!value)
            return std::nullopt;
        query.whereValue = *value;
        skipBlanks();
        // Leftover text makes the whole query invalid: "WHERE A = 1 AND B = 2" is refused, not
        // answered by its first condition alone.
        if (!atEnd())
            return std::nullopt;
        return query;
    }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    // The zero character stands for the end, so take and literal can test the current character
    // without a bounds check of their own.
    wchar_t peek() const { return atEnd() ? L'\0' : text_[pos_]; }
    bool take(wchar_t c)
    {
        if (peek() != c)
            return false;
        ++pos_;
        return true;
    }
    void skipBlanks()
    {
        while (!atEnd() && std::iswspace(static_cast<wint_t>(text_[pos_])))
            ++pos_;
    }
    // ASCII letters, digits and underscore only, and no digit at the start. The ranges are spelled
    // out, so the locale has no influence on what counts as a name.
    static bool identifierChar(wchar_t c, bool first)
    {
        return c == L'_' || (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (!first && c >= L'0' && c <= L'9');
    }
    std::optional<std::wstring> identifier()
    {
        skipBlanks();
        const std::size_t start = pos_;
        while (!atEnd() && identifierChar(text_[pos_], pos_ == start))
            ++pos_;
        if (pos_ == start)
            return std::nullopt;
        return text_.substr(start, pos_ - start);
    }
    // A keyword must stand alone: "FROMx" is no keyword.
    bool keyword(const std::wstring &word)
    {
        skipBlanks();
        // The position after the blanks is remembered because identifier consumes the word even
        // when it is the wrong one.
        const std::size_t start = pos_;
        auto name = identifier();
        if (name && sameText(*name, word))
            return true;
        pos_ = start;
        return false;
    }
    // Reads a quoted text, a whole number, or TRUE or FALSE in any case. Anything else gives
    // nullopt, which makes the query invalid.
    std::optional<WmiValue> literal()
    {
        const wchar_t quote = peek();
        if (quote == L'\'' || quote == L'"') {
            ++pos_;
            std::wstring value;
            while (!atEnd() && text_[pos_] != quote) {
                // A backslash makes the next character literal, so 'it\'s' reads as it's and a
                // doubled backslash as one. A backslash that ends the query has nothing to escape;
                // the closing quote is then missing and take refuses the text.
                if (text_[pos_] == L'\\' && pos_ + 1 < text_.size())
                    ++pos_;
                value += text_[pos_++];
            }
            if (!take(quote))
                return std::nullopt;
            return WmiValue(value);
        }
        const std::size_t start = pos_;
        take(L'-');
        while (!atEnd() && text_[pos_] >= L'0' && text_[pos_] <= L'9')
            ++pos_;
        // A lone minus has no digit after it. It falls through to the word check below, which
        // starts again at the minus and finds no name.
        if (pos_ > start && text_[pos_ - 1] != L'-') {
            try {
                const long long number = std::stoll(text_.substr(start, pos_ - start));
                // Signed and unsigned 32-bit numbers share one signed slot: 4294967295 passes the
                // check and is stored as -1. Digits too many even for long long make stoll throw,
                // and the handler turns that into an invalid query.
                if (number < INT32_MIN || number > UINT32_MAX)
                    return std::nullopt;
                return WmiValue(static_cast<std::int32_t>(number));
            } catch (const std::exception &) {
                return std::nullopt;
            }
        }
        pos_ = start;
        auto word = identifier();
        if (word && sameText(*word, L"true"))
            return WmiValue(true);
        if (word && sameText(*word, L"false"))
            return WmiValue(false);
        return std::nullopt;
    }

    const std::wstring &text_;
    std::size_t pos_ = 0;
};

// Decides "property = literal" for one instance. The stored type sets the rule, and a null value
// equals nothing, so only IS NULL can find it.
bool matches(const WmiValue &stored, const WmiValue &wanted)
{
    if (std::holds_alternative<std::monostate>(stored))
        return false;
    // A quoted literal matches stored text alone, in any case; a stored number 7 is not found by
    // '7'.
    if (const auto *text = std::get_if<std::wstring>(&wanted)) {
        if (const auto *s = std::get_if<std::wstring>(&stored))
            return sameText(*s, *text);
        return false;
    }
    const auto *number = std::get_if<std::int32_t>(&wanted);
    const auto *flag = std::get_if<bool>(&wanted);
    if (const auto *b = std::get_if<bool>(&stored)) {
        // Booleans compare with TRUE/FALSE and with 1/0.
        if (flag)
            return *b == *flag;
        // With true stored, 1 matches and 0 does not; a number such as 2 matches neither true nor
        // false.
        return number && (*number == 1 || *number == 0) && *b == (*number == 1);
    }
    if (const auto *i = std::get_if<std::int32_t>(&stored))
        return number && *i == *number;
    // Stored text is found by a bare number only in its plain decimal form: 7 finds "7" but not
    // "07".
    if (const auto *s = std::get_if<std::wstring>(&stored))
        return number && *s == std::to_wstring(*number);
    return false;
}

} // namespace

// A connection to one namespace. It holds no data of its own: calls go to the shared EmulatedWmi,
// so changes a test makes after connecting show in the next query.
class EmulatedWmiServices final : public WmiServices {
public:
    EmulatedWmiServices(std::shared_ptr<EmulatedWmi> wmi, std::wstring nameSpace, std::shared_ptr<int> token)
        : wmi_(std::move(wmi)), nameSpace_(std::move(nameSpace)), token_(std::move(token))
    {
    }

    HResult setProxyBlanket() override
    {
        std::lock_guard lock(wmi_->mutex_);
        // Only an injected failure counts here; a service marked broken still accepts the call.
        return wmi_->failure(WmiOperation::SetProxyBlanket).value_or(WbemS_NoError);
    }

    HResult execQuery(const std::wstring &language, const std::wstring &query, std::int32_t,
                      std::unique_ptr<WmiEnumerator> &result) override
    {
        return wmi_->query(nameSpace_, language, query, result);
    }

    HResult getObject(const std::wstring &path, std::shared_ptr<WmiObject> &object) override
    {
        return wmi_->classObject(nameSpace_, path, object);
    }

    HResult execMethod(const std::wstring &objectPath, const std::wstring &method, std::int32_t *returnValue) override
    {
        return wmi_->execMethod(nameSpace_, objectPath, method, returnValue);
    }

private:
    std::shared_ptr<EmulatedWmi> wmi_;
    std::wstring nameSpace_;
    // Never read: holding a copy raises the use count from which liveObjects() gets its answer.
    std::shared_ptr<int> token_;
};

class EmulatedWmiLocator final : public WmiLocator {
public:
    EmulatedWmiLocator(std::shared_ptr<EmulatedWmi> wmi, std::shared_ptr<int> token)
        : wmi_(std::move(wmi)), token_(std::move(token))
    {
    }

    HResult connectServer(const std::wstring &nameSpace, std::shared_ptr<WmiServices> &services) override
    {
        // The connection is checked first, so a failure leaves the caller's services pointer
        // unchanged.
        const HResult result = wmi_->connect(nameSpace);
        if (result != WbemS_NoError)
            return result;
        services = std::make_shared<EmulatedWmiServices>(wmi_, nameSpace, token_);
        return WbemS_NoError;
    }

private:
    std::shared_ptr<EmulatedWmi> wmi_;
    std::shared_ptr<int> token_;
};

// Declares the classes without instances, apart from the system drive's root directory. A query on
// one of them thus gives an empty result instead of WbemE_InvalidClass until a test adds
// instances.
std::shared_ptr<EmulatedWmi> EmulatedWmi::withStandardClasses()
{
    auto wmi = std::make_shared<EmulatedWmi>();
    const std::wstring cimv2 = L"ROOT\\CIMV2";
    wmi->addClass(cimv2, L"Win32_ComputerSystem",
                  {L"Name", L"Manufacturer", L"Model", L"SystemType", L"NumberOfLogicalProcessors"});
    wmi->addClass(cimv2, L"Win32_LogicalDiskRootDirectory", {L"GroupComponent", L"PartComponent"});
    wmi->addClass(cimv2, L"Win32_LogicalDiskToPartition", {L"Antecedent", L"Dependent"});
    wmi->addClass(cimv2, L"Win32_DiskPartition", {L"DeviceID", L"DiskIndex", L"Index"});
    wmi->addClass(cimv2, L"Win32_PhysicalMedia", {L"Tag", L"SerialNumber"});
    wmi->addClass(cimv2, L"Win32_Processor", {L"DeviceID", L"Name", L"ProcessorId", L"NumberOfLogicalProcessors"});
    wmi->addClass(cimv2, L"Win32_PhysicalMemory", {L"Manufacturer", L"PartNumber", L"Capacity"});
    wmi->addClass(cimv2, L"Win32_VideoController", {L"Name", L"VideoModeDescription", L"AdapterCompatibility"});
    wmi->addClass(cimv2, L"Win32_QuickFixEngineering", {L"HotFixID", L"Description", L"InstalledOn"});
    wmi->addClass(cimv2, L"Win32_NetworkAdapter",
                  {L"DeviceID", L"Name", L"ProductName", L"MACAddress", L"PhysicalAdapter", L"InterfaceIndex",
                   L"NetConnectionID"});
    const std::wstring securityCenter = L"ROOT\\SecurityCenter2";
    for (const wchar_t *product : {L"AntiVirusProduct", L"FirewallProduct"})
        wmi->addClass(securityCenter, product,
                      {L"displayName", L"instanceGuid", L"pathToSignedProductExe", L"productState"});
    wmi->addClass(L"ROOT\\StandardCimv2", L"MSFT_NetAdapterAdvancedPropertySettingData",
                  {L"Name", L"DisplayName", L"RegistryKeyword", L"RegistryValue"});
    wmi->setSystemDrive(L'C');
    return wmi;
}

HResult EmulatedWmi::createLocator(std::shared_ptr<WmiLocator> &locator)
{
    std::lock_guard lock(mutex_);
    if (auto code = failure(WmiOperation::CreateLocator))
        return *code;
    // shared_from_this needs an EmulatedWmi that a shared_ptr already owns, as withStandardClasses
    // creates it; otherwise it throws. The locator then keeps the service alive.
    locator = std::make_shared<EmulatedWmiLocator>(shared_from_this(), liveToken_);
    return WbemS_NoError;
}

void EmulatedWmi::addNamespace(const std::wstring &nameSpace)
{
    std::lock_guard lock(mutex_);
    auto &ns = namespaces_[toLower(nameSpace)];
    // The first spelling is kept; adding the namespace again in another case finds the same entry
    // and changes nothing.
    if (ns.name.empty())
        ns.name = nameSpace;
}

void EmulatedWmi::addClass(const std::wstring &nameSpace, const std::wstring &className,
                           std::vector<std::wstring> properties)
{
    // addNamespace takes the mutex itself, so it has to finish before the guard below is made.
    addNamespace(nameSpace);
    std::lock_guard lock(mutex_);
    // Declaring a class again replaces its name and property list but keeps its instances.
    auto &cls = namespaces_[toLower(nameSpace)].classes[toLower(className)];
    cls.name = className;
    cls.properties = std::move(properties);
}

void EmulatedWmi::addInstance(const std::wstring &nameSpace, const std::wstring &className,
                              const Properties &properties)
{
    std::lock_guard lock(mutex_);
    Class *cls = findClass(nameSpace, className);
    // Without a declared class the instance is silently dropped, so addClass has to come first.
    if (!cls)
        return;
    std::map<std::wstring, WmiValue> instance;
    for (const auto &[name, value] : properties) {
        const std::wstring &property = name; // a lambda may not capture a structured binding in clang 14
        const bool known = std::any_of(cls->properties.begin(), cls->properties.end(),
                                       [&](const std::wstring &p) { return sameText(p, property); });
        // A property the class lacks is added to the class. Instances stored earlier have no entry
        // for it, and queries read it as null there.
        if (!known)
            cls->properties.push_back(name);
        // Keys are in lower case, as query and execMethod look them up. The class's list keeps the
        // spelling that callers see.
        instance[toLower(name)] = value;
    }
    cls->instances.push_back(std::move(instance));
}

void EmulatedWmi::clearInstances(const std::wstring &nameSpace, const std::wstring &className)
{
    std::lock_guard lock(mutex_);
    if (Class *cls = findClass(nameSpace, className))
        cls->instances.clear();
}

void EmulatedWmi::setSystemDrive(wchar_t letter)
{
    // Object paths as the service writes them: backslashes inside the quoted key are doubled.
    const std::wstring drive = std::wstring(1, letter) + L":";
    const std::wstring host = L"\\\\LOCALHOST\\root\\cimv2:";
    // The old row goes first, so there is one system drive at a time. For the letter D the two
    // paths end in DeviceID="D:" and Name="D:\\".
    clearInstances(L"ROOT\\CIMV2", L"Win32_LogicalDiskRootDirectory");
    addInstance(L"ROOT\\CIMV2", L"Win32_LogicalDiskRootDirectory",
                {{L"GroupComponent", host + L"Win32_LogicalDisk.DeviceID=\"" + drive + L"\""},
                 {L"PartComponent", host + L"Win32_Directory.Name=\"" + drive + L"\\\\\""}});
}

// Adds the two rows that lead from a drive letter to a disk number. For D on disk 1, the Dependent
// path names "D:", the Antecedent path names "Disk #1, Partition #0", and the partition with that
// DeviceID has DiskIndex 1. Both texts come from the same string, so they stay equal. Rows add up:
// a repeated call adds another pair.
void EmulatedWmi::addDriveOnDisk(wchar_t letter, std::int32_t diskIndex)
{
    const std::wstring host = L"\\\\LOCALHOST\\root\\cimv2:";
    const std::wstring partition = L"Disk #" + std::to_wstring(diskIndex) + L", Partition #0";
    addInstance(L"ROOT\\CIMV2", L"Win32_LogicalDiskToPartition",
                {{L"Antecedent", host + L"Win32_DiskPartition.DeviceID=\"" + partition + L"\""},
                 {L"Dependent", host + L"Win32_LogicalDisk.DeviceID=\"" + std::wstring(1, letter) + L":\""}});
    addInstance(L"ROOT\\CIMV2", L"Win32_DiskPartition",
                {{L"DeviceID", partition}, {L"DiskIndex", diskIndex}, {L"Index", std::int32_t(0)}});
}

// The number in Tag is the DiskIndex that addDriveOnDisk stores, which lets a caller go on from a
// partition to the medium's serial. Without a serial the property is still there but null, so IS
// NULL finds it.
void EmulatedWmi::addPhysicalMedia(std::int32_t diskIndex, const std::optional<std::wstring> &serial)
{
    addInstance(L"ROOT\\CIMV2", L"Win32_PhysicalMedia",
                {{L"Tag", L"\\\\.\\PHYSICALDRIVE" + std::to_wstring(diskIndex)},
                 {L"SerialNumber", serial ? WmiValue(*serial) : WmiValue()}});
}

void EmulatedWmi::failOperation(WmiOperation operation, HResult code)
{
    std::lock_guard lock(mutex_);
    // Holds for every later call of the operation until clearFailures; a second code replaces the
    // first.
    failures_[operation] = code;
}

void EmulatedWmi::clearFailures()
{
    std::lock_guard lock(mutex_);
    failures_.clear();
}

// From now on connecting, queries, class lookups and method calls return this code, ahead of
// injected failures. Creating a locator still works. Any countdown to recovery is dropped, so
// setHealthyAfterServiceStarts must be called after this.
void EmulatedWmi::setBroken(HResult code)
{
    std::lock_guard lock(mutex_);
    broken_ = code;
    startsUntilHealthy_ = -1;
}

void EmulatedWmi::setHealthy()
{
    std::lock_guard lock(mutex_);
    broken_.reset();
    startsUntilHealthy_ = -1;
}

// Sets how many service starts end the broken state. Zero or less ends it at once, and -1 in the
// field means that no countdown is running.
void EmulatedWmi::setHealthyAfterServiceStarts(int starts)
{
    std::lock_guard lock(mutex_);
    startsUntilHealthy_ = starts;
    if (starts <= 0) {
        broken_.reset();
        startsUntilHealthy_ = -1;
    }
}

void EmulatedWmi::serviceStarted()
{
    std::lock_guard lock(mutex_);
    ++serviceStarts_;
    // With a countdown of 2 the first start leaves 1 and the second reaches 0 and clears the
    // broken state. The test for a positive value keeps the idle -1 from being counted down.
    if (startsUntilHealthy_ > 0 && --startsUntilHealthy_ == 0) {
        broken_.reset();
        startsUntilHealthy_ = -1;
    }
}

int EmulatedWmi::serviceStarts() const
{
    std::lock_guard lock(mutex_);
    return serviceStarts_;
}

bool EmulatedWmi::isBroken() const
{
    std::lock_guard lock(mutex_);
    return broken_.has_value();
}

std::vector<std::wstring> EmulatedWmi::methodCalls() const
{
    std::lock_guard lock(mutex_);
    return methodCalls_;
}

// Finds the instance an object path names and records the call. Win32_NetworkAdapter.DeviceID="7"
// splits at the dot and the equals sign into the class, the property DeviceID and the value 7. The
// text before the first dot must be the bare class name; one with a server or namespace in front
// finds no class.
HResult EmulatedWmi::execMethod(const std::wstring &nameSpace, const std::wstring &objectPath,
                                const std::wstring &method, std::int32_t *returnValue)
{
    std::lock_guard lock(mutex_);
    if (broken_)
        return *broken_;
    if (auto code = failure(WmiOperation::ExecMethod))
        return *code;
    // Class.Key="value" or Class.Key=value
    const auto dot = objectPath.find(L'.');
    // The search starts at the dot, so the equals sign found is the one behind the property name.
    const auto equals = objectPath.find(L'=', dot == std::wstring::npos ? 0 : dot);
    if (dot == std::wstring::npos || equals == std::wstring::npos)
        return WbemE_NotFound;
    const Class *cls = findClass(nameSpace, objectPath.substr(0, dot));
    if (!cls)
        return WbemE_NotFound;
    const std::wstring property = objectPath.substr(dot + 1, equals - dot - 1);
    std::wstring wanted = objectPath.substr(equals + 1);
    if (wanted.size() >= 2 && wanted.front() == L'"' && wanted.back() == L'"') {
        // Inside the quotes a backslash escapes the next character.
        std::wstring plain;
        for (std::size_t i = 1; i + 1 < wanted.size(); ++i) {
            // The limit keeps the closing quote out: a backslash right before it has nothing to
            // escape and is taken as it stands.
            if (wanted[i] == L'\\' && i + 2 < wanted.size())
                ++i;
            plain += wanted[i];
        }
        wanted = plain;
    }
    bool found = false;
    for (const auto &instance : cls->instances) {
        std::wstring lowered;
        for (wchar_t c : property)
            lowered += static_cast<wchar_t>(std::towlower(c));
        const auto it = instance.find(lowered);
        if (it == instance.end())
            continue;
        // The key may be stored as text or as a number, so 7 finds both "7" and the integer 7.
        // Text must agree exactly, case included, unlike in a WHERE clause.
        if (const auto *text = std::get_if<std::wstring>(&it->second); text && *text == wanted)
            found = true;
        if (const auto *number = std::get_if<std::int32_t>(&it->second); number && std::to_wstring(*number) == wanted)
            found = true;
    }
    // The instance is checked before the method: a wrong key gives WbemE_NotFound even if the
    // method is unknown too.
    if (!found)
        return WbemE_NotFound;
    if (!sameText(cls->name, L"Win32_NetworkAdapter")
        || (!sameText(method, L"Disable") && !sameText(method, L"Enable")))
        return WbemE_InvalidMethod;
    // Only accepted calls are recorded, with path and method as the caller wrote them. The
    // adapter's own properties do not change.
    methodCalls_.push_back(objectPath + L"::" + method);
    if (returnValue)
        *returnValue = methodReturnValue_;
    return WbemS_NoError;
}

void EmulatedWmi::setMethodReturnValue(std::int32_t value)
{
    std::lock_guard lock(mutex_);
    methodReturnValue_ = value;
}

std::vector<std::wstring> EmulatedWmi::queries() const
{
    std::lock_guard lock(mutex_);
    return queries_;
}

int EmulatedWmi::liveObjects() const
{
    std::lock_guard lock(mutex_);
    // One reference is the service's own and is subtracted. The others belong to locators and
    // connections; enumerators and result objects carry no token and are not counted.
    return static_cast<int>(liveToken_.use_count()) - 1;
}

std::optional<HResult> EmulatedWmi::failure(WmiOperation operation) const
{
    const auto it = failures_.find(operation);
    if (it == failures_.end())
        return std::nullopt;
    return it->second;
}

HResult EmulatedWmi::connect(const std::wstring &nameSpace)
{
    std::lock_guard lock(mutex_);
    if (broken_)
        return *broken_;
    if (auto code = failure(WmiOperation::ConnectServer))
        return *code;
    // Checked last, so a broken service or an injected failure hides a wrong namespace.
    if (!namespaces_.count(toLower(nameSpace)))
        return WbemE_InvalidNamespace;
    return WbemS_NoError;
}

// The caller must hold the mutex and keep it while using the pointer, which leads straight into
// the tables. An unknown namespace and an unknown class both give nullptr.
EmulatedWmi::Class *EmulatedWmi::findClass(const std::wstring &nameSpace, const std::wstring &className)
{
    const auto ns = namespaces_.find(toLower(nameSpace));
    if (ns == namespaces_.end())
        return nullptr;
    const auto cls = ns->second.classes.find(toLower(className));
    return cls == ns->second.classes.end() ? nullptr : &cls->second;
}

HResult EmulatedWmi::query(const std::wstring &nameSpace, const std::wstring &language, const std::wstring &text,
                           std::unique_ptr<WmiEnumerator> &result)
{
    std::lock_guard lock(mutex_);
    // Recorded before any check, so the journal also shows queries that failed or could not be
    // parsed.
    queries_.push_back(text);
    if (broken_)
        return *broken_;
    if (auto code = failure(WmiOperation::ExecQuery))
        return *code;
    if (!sameText(language, L"WQL"))
        return WbemE_InvalidQueryType;
    const auto query = WqlParser(text).parse();
    if (!query)
        return WbemE_InvalidQuery;
    const Class *cls = findClass(nameSpace, query->className);
    if (!cls)
        return WbemE_InvalidClass;

    // Returns the class's own spelling of a property, so "select name" yields an object whose
    // property is called "Name".
    auto known = [&](const std::wstring &name) -> const std::wstring * {
        for (const auto &p : cls->properties) {
            if (sameText(p, name))
                return &p;
        }
        return nullptr;
    };
    std::vector<std::wstring> selected;
    if (query->all) {
        selected = cls->properties;
    } else {
        for (const auto &name : query->properties) {
            const std::wstring *property = known(name);
            if (!property)
                return WbemE_InvalidQuery;
            selected.push_back(*property);
        }
    }
    // An unknown property in the condition is an error even when the class has no instances; it
    // does not count as null.
    if (query->whereProperty && !known(*query->whereProperty))
        return WbemE_InvalidQuery;

    std::vector<std::shared_ptr<WmiObject>> objects;
    for (const auto &instance : cls->instances) {
        auto valueOf = [&](const std::wstring &name) {
            const auto it = instance.find(toLower(name));
            return it == instance.end() ? WmiValue{} : it->second;
        };
        if (query->whereProperty && query->whereNotNull) {
            // The instance is skipped when "is null" equals "wants not null". For IS NOT NULL a
            // null value gives true and true and is dropped; for IS NULL a present value gives
            // false and false and is dropped.
            if (std::holds_alternative<std::monostate>(valueOf(*query->whereProperty)) == *query->whereNotNull)
                continue;
        } else if (query->whereProperty && !matches(valueOf(*query->whereProperty), query->whereValue)) {
            continue;
        }
        std::vector<std::pair<std::wstring, WmiValue>> properties;
        for (const auto &name : selected)
            properties.emplace_back(name, valueOf(name));
        // Values are copied while the lock is held, so later changes to the tables do not reach a
        // running enumeration. Results of a query carry no injected names or method failure.
        objects.push_back(std::make_shared<EmulatedWmiObject>(cls->name, std::move(properties), std::nullopt));
    }
    result = std::make_unique<EmulatedWmiEnumerator>(std::move(objects));
    return WbemS_NoError;
}

// Gives the class definition, not an instance: the class's property names with empty values.
HResult EmulatedWmi::classObject(const std::wstring &nameSpace, const std::wstring &className,
                                 std::shared_ptr<WmiObject> &object)
{
    std::lock_guard lock(mutex_);
    if (broken_)
        return *broken_;
    if (auto code = failure(WmiOperation::GetObject))
        return *code;
    const Class *cls = findClass(nameSpace, className);
    if (!cls)
        return WbemE_NotFound;
    std::vector<std::pair<std::wstring, WmiValue>> properties;
    for (const auto &name : cls->properties)
        properties.emplace_back(name, WmiValue{});
    // The codes set for GetNames and GetMethod are read now and travel with the object, so they
    // must be set before this call to take effect.
    object = std::make_shared<EmulatedWmiObject>(cls->name, std::move(properties), failure(WmiOperation::GetNames),
                                                 failure(WmiOperation::GetMethod));
    return WbemS_NoError;
}

} // namespace platform
