<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutQuorvan</name>
    <message>
        <source>Games Added in the Last Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Games Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quorvan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvan will give preference to routes from your location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvan will give preference to IPv6 routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download from Quorvan CDN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tandora® routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Cannot create a private folder for the update in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <source>&lt;b&gt;Enter the arena!&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show your skills in the &lt;b&gt;1st &lt;/b&gt; national &lt;b&gt;tournament&lt;/b&gt; &lt;br&gt; and &lt;b&gt;compete for cash prizes.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvan Champs:&lt;/b&gt; where champions connect!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComboBoxLocale</name>
    <message>
        <source>Language changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComboBoxWindowSize</name>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>Community servers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Network Analyzer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiscordModal</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See tutorial</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download of %1 did not finish within %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Tutorial Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a region or server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server unavaliable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select another server to improve gameplay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameRequestModel</name>
    <message>
        <source>Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packets sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packets received</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>General Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSettingsController</name>
    <message>
        <source>Cannot modify startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HardwareInfoCard</name>
    <message>
        <source>%1%2MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discover tutorials to enhance your gaming experience.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest added games</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotKey</name>
    <message>
        <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>Claim</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingRect</name>
    <message>
        <source>Looking for updates... </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The route analysis failed: optimization was not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication server changed. Please re-enter email and password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot wait for the browser on port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Quorvan app</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Invalid email or password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please sign in on %1 to activate your account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm your email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Your Discord login requires confirmation!&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Quorvan portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your route settings were not applied. Leave this page?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network connections of proxied application will be closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset network configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This account just logged in on a different device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can log in to only one device at a time with the same account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each person should sign in with an account of their own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See more here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset is in progress, please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network configuration has been reset. Restart the computer to complete the process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalOverlay</name>
    <message>
        <source>Apply in-game overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To apply in-game overlay, this option in FPS boost must be disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take me there</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>The Quorvan proxy is currently disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To optimize this connection, the Quorvan proxy must be enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server Unavaliable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another server to continue optmizing the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a region or a server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Multi internet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Quorvan ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvan OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaginationComponent</name>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC Boost</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProxyRun</name>
    <message>
        <source>Proxy error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Quorvan driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firewall blocked Quorvan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please disable Firewall or add Quorvan to exceptions. If error persist contact our support.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for updates... </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuorvanApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network connections of proxied applications will be closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your session has expired, please sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing Quorvan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Update Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delivery Optimization for Windows Updates using Peer-to-Peer mechanism may break a game connection. This mechanism will be disabled. Only Microsoft&apos;s servers will be used instead.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuorvanToolTip</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Quorvan_Page</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RAMInfoCard</name>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>Select a route for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RequestGamePage</name>
    <message>
        <source>Request a game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Established</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <source>Traffic Shaper</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Restore Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
