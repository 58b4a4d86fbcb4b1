<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
    <context>
        <name>AppUpdater</name>
        <message>
            <source>Cannot create a private folder for the update in %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Update failed</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>AppsRegistry</name>
        <message>
            <source>Apps registry error</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CommunityServers</name>
        <message>
            <source>Community servers</source>
            <translation>خوادم المجتمع</translation>
        </message>
    </context>
    <context>
        <name>ConnectionDetails</name>
        <message>
            <source>Unknown</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ConnectionPage</name>
        <message>
            <source>Connections</source>
            <translation>الاتصالات</translation>
        </message>
    </context>
    <context>
        <name>ConnectionsModel</name>
        <message>
            <source>Unknown</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DiagnosticServer</name>
        <message>
            <source>Gateway: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot find gateway: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Spike detected (%1 ms)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Packet loss detected</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DiagnosticTest</name>
        <message>
            <source>DNS resolution timed out</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Host %1 lookup failed: %2</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Diagnostics</name>
        <message>
            <source>Network Analyzer</source>
            <translation>محلل الشبكة</translation>
        </message>
    </context>
    <context>
        <name>DiagnosticsController</name>
        <message>
            <source>Monitoring started</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monitoring stopped</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DnsTest</name>
        <message>
            <source>Cannot determine the system DNS servers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Local Network</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Local DNS server</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DNS resolution is not working, check your DNS configuration</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>FileDownloader</name>
        <message>
            <source>The file at %1 is larger than %2 bytes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The download of %1 did not finish within %2 s</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Network error %1: %2</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>FpsBoostController</name>
        <message>
            <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disable EEE and restart network adapters now?</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>GamePageController</name>
        <message>
            <source>Auto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IPv6 route</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IPv4 route</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>GamePageNetworkInterfacesModel</name>
        <message>
            <source>All</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>GameRequestModel</name>
        <message>
            <source>Process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Detected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Packets sent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Packets received</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>GamesLibrary</name>
        <message>
            <source>Library</source>
            <translation>المكتبة</translation>
        </message>
    </context>
    <context>
        <name>GeneralSettings</name>
        <message>
            <source>General Settings</source>
            <translation>الإعدادات العامة</translation>
        </message>
    </context>
    <context>
        <name>GeneralSettingsController</name>
        <message>
            <source>Cannot modify startup</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot change packet redirection method</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Beta - WFP driver is not available</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Legacy - NDIS driver is not available</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Help</name>
        <message>
            <source>Help Center</source>
            <translation>مركز المساعدة</translation>
        </message>
    </context>
    <context>
        <name>HomePage</name>
        <message>
            <source>Home</source>
            <translation>الرئيسية</translation>
        </message>
    </context>
    <context>
        <name>HotKey</name>
        <message>
            <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HotKey error</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>LocationHelper</name>
        <message>
            <source>All Regions</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>North America</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>South America</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Europe</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Asia</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Africa</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Oceania</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Antarctica</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Login</name>
        <message>
            <source>Version %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>E-mail</source>
            <translation>البريد الإلكتروني</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>كلمة المرور</translation>
        </message>
        <message>
            <source>Remember me</source>
            <translation>تذكرني</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translation>تسجيل الدخول</translation>
        </message>
        <message>
            <source>Sign in with Discord</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Signed in</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sign out</source>
            <translation>تسجيل الخروج</translation>
        </message>
    </context>
    <context>
        <name>LoginController</name>
        <message>
            <source>Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to get hardware information.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Logging in</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Loading apps</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Loading configuration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Authentication server changed. Please re-enter email and password.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot wait for the browser on port %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Authentication successful. You may close this page and go back to the Quorvan app</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Main</name>
        <message>
            <source>Unsaved changes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Your route settings were not applied. Leave this page?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stay</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Leave</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Checking for Updates...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation>تحذير</translation>
        </message>
        <message>
            <source>Network connections of proxied application will be closed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Continue?</source>
            <translation>متابعة؟</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>نعم</translation>
        </message>
        <message>
            <source>No</source>
            <translation>لا</translation>
        </message>
        <message>
            <source>Reset network configuration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This account just logged in on a different device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>You can log in to only one device at a time with the same account.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Each person should sign in with an account of their own.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>See more here</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ok, close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Connection rules have been updated</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>We have updated our network regions for Asia and Oceania.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change to Oceania</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Keep Asia</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reset is in progress, please wait</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Network configuration has been reset. Restart the computer to complete the process.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please wait or &lt;a href="%1"&gt; proceed without auto-login &lt;/a&gt;</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MessageDialog</name>
        <message>
            <source>Yes</source>
            <translation>نعم</translation>
        </message>
        <message>
            <source>No</source>
            <translation>لا</translation>
        </message>
    </context>
    <context>
        <name>ModalRegionRemovedComponent</name>
        <message>
            <source>Region removed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The region %1 you chose for %2 is no longer available.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose a new region</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Server Unavaliable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose another server to continue optmizing the %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose a region or a server</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Mtr</name>
        <message>
            <source>No route to the test server</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MultiInternet</name>
        <message>
            <source>Multi internet</source>
            <translation>إنترنت متعدد</translation>
        </message>
    </context>
    <context>
        <name>Navbar</name>
        <message>
            <source>Quorvan ON</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quorvan OFF</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Search</source>
            <translation>بحث</translation>
        </message>
        <message>
            <source>No results</source>
            <translation>لا توجد نتائج</translation>
        </message>
        <message>
            <source>We could not find "%1".</source>
            <translation>لم نتمكن من العثور على "%1".</translation>
        </message>
        <message>
            <source>Did not find what you wanted? &lt;br&gt; &lt;a href="#"&gt; Request Game &lt;/a&gt;</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NetworkMapController</name>
        <message>
            <source>(Routes:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Could not discover network by using %1 because your ISP limits number of request.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change the method to %1 and try again?</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PerformanceBoost</name>
        <message>
            <source>PC Boost</source>
            <translation>تعزيز الحاسوب</translation>
        </message>
    </context>
    <context>
        <name>Profile</name>
        <message>
            <source>Profile</source>
            <translation>الملف الشخصي</translation>
        </message>
    </context>
    <context>
        <name>ProfileController</name>
        <message>
            <source>Nobody is signed in</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The portal answered HTTP %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ProxyRun</name>
        <message>
            <source>Proxy error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No packet redirection methods available</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Starting Proxy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stopping Proxy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Changing Packet Redirection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>to %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Proxy is inactive</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Seems that a Firewall is blocking Quorvan driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firewall blocked Quorvan.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please disable Firewall or add Quorvan to exceptions. If error persist contact our support.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Verify proxy rule file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QuorvanApp</name>
        <message>
            <source>Running: %1 (%2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation>تحذير</translation>
        </message>
        <message>
            <source>Network connections of proxied applications will be closed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Continue?</source>
            <translation>متابعة؟</translation>
        </message>
        <message>
            <source>Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Your session has expired, please sign in again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stopping Proxy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Closing Quorvan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Windows Update Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delivery Optimization for Windows Updates using Peer-to-Peer mechanism may break a game connection. This mechanism will be disabled. Only Microsoft's servers will be used instead.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Quorvan_Page</name>
        <message>
            <source>New</source>
            <translation>جديد</translation>
        </message>
    </context>
    <context>
        <name>RegionSelection</name>
        <message>
            <source>Region selection</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>RequestGamePage</name>
        <message>
            <source>Request a game</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>RoutesDetailsModel</name>
        <message>
            <source>Lost</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Established</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Scripts</name>
        <message>
            <source>B</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>KB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>GB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Game</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Browser</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Voice</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Launcher</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Streaming</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Emulator</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>interface_order_%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please wait or &lt;a href="%1"&gt; proceed without auto-login &lt;/a&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Authenticating your access</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Sidebar</name>
        <message>
            <source>Home</source>
            <translation>الرئيسية</translation>
        </message>
        <message>
            <source>Connections</source>
            <translation>الاتصالات</translation>
        </message>
        <message>
            <source>Library</source>
            <translation>المكتبة</translation>
        </message>
        <message>
            <source>Community servers</source>
            <translation>خوادم المجتمع</translation>
        </message>
        <message>
            <source>Network Analyzer</source>
            <translation>محلل الشبكة</translation>
        </message>
        <message>
            <source>PC Boost</source>
            <translation>تعزيز الحاسوب</translation>
        </message>
        <message>
            <source>Multi internet</source>
            <translation>إنترنت متعدد</translation>
        </message>
        <message>
            <source>Traffic Shaper</source>
            <translation>مشكّل حركة المرور</translation>
        </message>
        <message>
            <source>General Settings</source>
            <translation>الإعدادات العامة</translation>
        </message>
        <message>
            <source>Help Center</source>
            <translation>مركز المساعدة</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>الملف الشخصي</translation>
        </message>
    </context>
    <context>
        <name>Speedtest</name>
        <message>
            <source>Could not retrieve the speedtest configuration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Invalid speedtest configuration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No test servers could be retrieved</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Test servers did not respond</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Could not resolve the test server address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No data transferred during the download test</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The download pre-test failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No data transferred during the upload test</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The upload pre-test failed</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TrafficShaper</name>
        <message>
            <source>Traffic Shaper</source>
            <translation>مشكّل حركة المرور</translation>
        </message>
    </context>
    <context>
        <name>TrayIcon</name>
        <message>
            <source>Restore Window</source>
            <translation>استعادة النافذة</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>خروج</translation>
        </message>
    </context>
    <context>
        <name>ComboBoxLocale</name>
        <message>
            <source>Language changed</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ComboBoxWindowSize</name>
        <message>
            <source>Max. (1440 x 810)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Min. (1080 x 608)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Window Size changed</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ModalComponentSetRoutesConfirmation</name>
        <message>
            <source>Unsaved Changes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings were not saved. Do you really want to leave?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yes, I want to leave</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NotificationsComponent</name>
        <message>
            <source>Loading...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>There is a new message for you</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 new %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>messages</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>message</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>OptimizeButtonComponent</name>
        <message>
            <source>Ready to optimize?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add a game or app and ensure the best connection route.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PaginationComponent</name>
        <message>
            <source>Previous</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Next</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QuorvanToolTip</name>
        <message>
            <source>New</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>StatusTag</name>
        <message>
            <source>Optimized</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Available</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unavailable</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ToggleSwitch</name>
        <message>
            <source>Keep me logged in.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Network Reset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yes, reset</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
