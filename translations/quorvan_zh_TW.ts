<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
    <name>AccountDetailsCard</name>
    <message>
        <source>Account details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benefit Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited Access</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Add to allow list</source>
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
    <name>AffiliateLink</name>
    <message>
        <source>My affiliate link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe Central</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific NE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific SE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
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
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community Server</source>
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
        <source>Community Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMORPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Racing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sandbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How it works</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play on the best community servers with free Quorvan optimization, ensuring better network performance for private games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished">搜尋</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results</source>
        <translation type="unfinished">沒有結果</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Official website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation type="unfinished">連線</translation>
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
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 connection details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>連線</translation>
    </message>
</context>
<context>
    <name>ConnectionsClosed</name>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No active connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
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
    <name>ConnectionsWaitingConnection</name>
    <message>
        <source>No active connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don’t need, or keep all selected to check all available servers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restarting Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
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
        <translation>網路分析器</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How it works</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export result</source>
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
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Game route diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram updated successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagramShape</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvan Server</source>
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
    <message>
        <source>AI Route Optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always have the best connection routes by automatically prioritizing the fastest paths between you and the game server. Ensure lower ping and greater stability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play on community-created private servers, using optimized routes between you and the game server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS
Boost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With smart adjustments, FPS Boost tweaks advanced system settings and frees up resources to prioritize game performance, helping your PC deliver more than you expect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation type="unfinished">網路分析器</translation>
    </message>
    <message>
        <source>Scan your network to detect problems and perform a performance analysis, view ping of multiple game servers by region, monitor the connection to the server in real time, tracking latency, jitter and packet loss.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you have more than one internet connection? Multi Internet identifies the best available network  to prevent drops and fluctuations. Ensure maximum stability for your gameplay to flow without interruptions!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation type="unfinished">流量整形</translation>
    </message>
    <message>
        <source>Traffic Shaper ensures that your network is focused on optimized applications by limiting bandwidth usage for other activities. You can even add exceptions to keep important applications outside of the configured limits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to boost your experience?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re here thanks to our official partnership with Discord. With Quorvan you have:</source>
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
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conclude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;u&gt;Skip&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue later&lt;/u&gt;</source>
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
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Manage your optimized connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a region or server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This rule defines the Quorvan routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What are advanced settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Quorvan routes if needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to stop optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue tutorial&lt;/u&gt;</source>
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
        <translation type="unfinished">取消</translation>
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
        <translation>遊戲庫</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for a game, category or theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results</source>
        <translation type="unfinished">沒有結果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation type="unfinished">找不到「%1」。</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation type="unfinished">遊戲庫</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results</source>
        <translation type="unfinished">沒有結果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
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
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Settings restored!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage settings have been restored to default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route settings have been restored to default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore %1 settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to restore the %1 settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, restore</source>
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
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation type="unfinished">說明中心</translation>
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
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last result </source>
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
    <message>
        <source>You have received a </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterfaceCard</name>
    <message>
        <source>Provider:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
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
    <name>LogsPopup</name>
    <message>
        <source>Registered Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server removed</source>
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
        <translation>警告</translation>
    </message>
    <message>
        <source>Network connections of proxied application will be closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>繼續？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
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
        <translation>確定</translation>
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
        <translation>取消</translation>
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
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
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
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>您的遊戲體驗</translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation>體驗</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>已優化</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>是時候將您的連線
提升到新的層次！</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>新的層次！</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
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
        <source>To apply in-game overlay, this option in FPS boost must be disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Take me there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Turn off Windows performance counters” is currently enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The in-game overlay is not available on this system.</source>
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
        <translation type="unfinished">取消</translation>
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
    <message>
        <source>Apply Routes</source>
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
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAQ</source>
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
        <source>Multi Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet is not supported in “Legacy - NDIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to “Beta - WFP” in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; (General settings) to use Multi Internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To ensure connection stability, you need at least two active internet services selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can also select only the specific network interfaces that you want to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using a single internet service will not provide improved stability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All selected network interfaces will consume data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvan couldn&apos;t access the system resources needed to run it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network priority set!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something on your system is preventing Quorvan from running it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Quorvan as administrator and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall and do a clean Quorvan installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyDataCard</name>
    <message>
        <source>My data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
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
        <translation>搜尋</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到「%1」。</translation>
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
    <name>OverlayHud</name>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>—— ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU %1%</source>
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
        <source>PC boost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingComponent</name>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>View results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>View history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished">搜尋</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher ping</source>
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
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify the game’s latency without Quorvan. Data will appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Bad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate your connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>個人檔案</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Confirm</source>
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
        <translation>警告</translation>
    </message>
    <message>
        <source>Network connections of proxied applications will be closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>繼續？</translation>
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
        <translation type="unfinished">新</translation>
    </message>
</context>
<context>
    <name>Quorvan_ConfigLine</name>
    <message>
        <source>Select a key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Quorvan_Page</name>
    <message>
        <source>New</source>
        <translation>新</translation>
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
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something on your system is preventing Quorvan from running it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Quorvan as administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Allow list updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvan couldn&apos;t access the system resources needed to run it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>RAM cleaner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory cleaned successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No process memory could be freed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure your connection without Quorvan. Data will appear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Host or Server IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>Select a route for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvan dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You select the Quorvan server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvan dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This %1 does not have automatic choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Quorvan server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RequestGamePage</name>
    <message>
        <source>Request a new game or program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor network activities to create a new game/program request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Official application name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unofficial server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unofficial Server Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished">搜尋</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Metrics:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network analyzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP (User Datagram Protocol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It&apos;s great for activities that need speed and can handle small losses, like online gaming and live streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP (Transmission Control Protocol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP ensures all data arrives safely and in the correct order. It&apos;s more reliable but a bit slower than UDP, making it perfect for activities like web browsing or downloading files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICMP (Internet Control Message Protocol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICMP is a protocol used to check the status of the network, like when you &apos;ping&apos; to test your connection. It&apos;s not used to transmit data like UDP and TCP but helps diagnose network issues.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS server status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvan server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RouteSettingsCard</name>
    <message>
        <source>Real-time optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculates in real time which are the best routes for your connection. Ensures that the best route is being used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze only the routes that can be efficient for your connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable high priority QoS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By activating QoS, applications that are using Quorvan will have better performance due to traffic control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow dual routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allows the sending of packets with the destination server, in two simultaneous routes, optimizing the delivery of information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable high UDP ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use high UDP ports, useful in NAT/Firewall environments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy in route optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocols for routes analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP/TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4/IPv6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packets redirection method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option resets Network Shell and IPConfig settings back to default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset network settings</source>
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
    <name>ScannerCard</name>
    <message>
        <source>Requirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Export result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share on social media.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize with Quorvan!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <source>DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>View results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>View history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Quorvan. Data will appear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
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
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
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
        <translation type="unfinished">沒有結果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation type="unfinished">找不到「%1」。</translation>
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
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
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
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>遊戲庫</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>社群伺服器</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>網路分析器</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>電腦加速</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>多重網路</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>流量整形</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>個人檔案</translation>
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
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;%1&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;%1&apos;&gt;without Quorvan.&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;%1&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;%1&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;%1&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;%1&apos;&gt;free.&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;%1&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;%1&apos;&gt;internet?&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;%1&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;%1&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;%1&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;%1&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;%1&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;%1&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;%1&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;%1&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;%1&apos;&gt;best ping &lt;/font&gt;?</source>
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
    <name>SystemTweaksTab</name>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After restarting, you will be able to enable the in-game overlay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Yes, restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will need to restart your computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packets Received</source>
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
        <translation type="unfinished">取消</translation>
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
        <translation>流量整形</translation>
    </message>
    <message>
        <source>Speed limit applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limits speed for connections outside Quorvan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic shaper disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit your speed connections outside Quorvan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will not affect your route optimizations. &lt;a href=&quot;#&quot;&gt; Enable &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic Shapper is not supported in NDIS mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;#&quot;&gt; General settings &lt;/a&gt; to use Traffic Shaper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download limit (MB/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload limit (MB/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit only if my proxy is slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Restore Window</source>
        <translation>還原視窗</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>UsageSettingsCard</name>
    <message>
        <source>Start automatically with Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvan will start automatically with Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate when starting Quorvan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvan will be activated automatically when started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize Quorvan to tray on close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When I click close, Quorvan will be running in the background in the tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display a notification when an application is connected via Quorvan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When an application, which has an active route in Quorvan, is started, a notification will be displayed via Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decreases response time between keyboard keys through operating system settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut to stop all connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When pressing the hotkeys, active game connections that are in the foreground will be instantly interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks your system&apos;s CPU, GPU and RAM performance in real-time. If disabled, you won&apos;t be able to use the overlay feature.</source>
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
