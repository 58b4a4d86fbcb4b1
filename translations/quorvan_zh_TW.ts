<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutQuorvan</name>
    <message>
        <source>Games Added in the Last Month</source>
        <translation>上個月新增的遊戲</translation>
    </message>
    <message>
        <source>Total Games Supported</source>
        <translation>支援的遊戲總數</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>本週連線總數</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>伺服器數量</translation>
    </message>
    <message>
        <source>About Quorvan</source>
        <translation>關於 Quorvan</translation>
    </message>
</context>
<context>
    <name>AccountDetailsCard</name>
    <message>
        <source>Account details</source>
        <translation>帳戶詳情</translation>
    </message>
    <message>
        <source>Benefit Provider</source>
        <translation>權益提供方</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>訂閱</translation>
    </message>
    <message>
        <source>Account status</source>
        <translation>帳戶狀態</translation>
    </message>
    <message>
        <source>Unlimited Access</source>
        <translation>無限制使用</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>允許列表已更新！</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>已將 %1 個%2新增到允許列表。</translation>
    </message>
    <message>
        <source>App</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>新增應用</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>保持重要應用不受影響</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>正在執行的程序</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>瀏覽檔案</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>從活動程序中選擇</translation>
    </message>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>選擇一個 .exe 檔案，或將其拖放到這裡</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>新增到允許列表</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>優先使用本地路線</translation>
    </message>
    <message>
        <source>Quorvan will give preference to routes from your location</source>
        <translation>Quorvan 將優先使用從你所在位置出發的路線</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>優先使用 IPv6 路線</translation>
    </message>
    <message>
        <source>Quorvan will give preference to IPv6 routes</source>
        <translation>Quorvan 將優先使用 IPv6 路線</translation>
    </message>
    <message>
        <source>Download from Quorvan CDN</source>
        <translation>從 Quorvan CDN 下載</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>使用指定的遊戲伺服器</translation>
    </message>
    <message>
        <source>Tandora® routes</source>
        <translation>Tandora® 路線</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>TCP 路線</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>UDP 路線</translation>
    </message>
</context>
<context>
    <name>AffiliateLink</name>
    <message>
        <source>My affiliate link</source>
        <translation>我的推廣連結</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>連結已複製到剪貼簿</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US West</source>
        <translation>美國西部</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>北加利福尼亞 / us-west-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>北美</translation>
    </message>
    <message>
        <source>US East</source>
        <translation>美國東部</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>北弗吉尼亞 / us-east-1</translation>
    </message>
    <message>
        <source>Europe West</source>
        <translation>歐洲西部</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>愛爾蘭 / eu-west-1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>歐洲</translation>
    </message>
    <message>
        <source>Europe Central</source>
        <translation>歐洲中部</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>法蘭克福 / eu-central-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE</source>
        <translation>亞太東北</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>東京 / ap-northeast-1</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>亞洲</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>南美</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>開普敦 / af-south-1</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>中東</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>巴林 / me-south-1</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>中東</translation>
    </message>
    <message>
        <source>Asia Pacific S</source>
        <translation>亞太南部</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>孟買 / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE</source>
        <translation>亞太東南</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>悉尼 / ap-southeast-2</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Could not open URL %1 in your browser.</source>
        <translation>無法在瀏覽器中開啟網址 %1。</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Cannot create a private folder for the update in %1</source>
        <translation>無法在 %1 中為更新建立私有資料夾</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失敗</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>應用程式目錄錯誤</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <source>&lt;b&gt;Enter the arena!&lt;/b&gt;</source>
        <translation>&lt;b&gt;進入競技場！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show your skills in the &lt;b&gt;1st &lt;/b&gt; national &lt;b&gt;tournament&lt;/b&gt; &lt;br&gt; and &lt;b&gt;compete for cash prizes.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvan Champs:&lt;/b&gt; where champions connect!</source>
        <translation>在&lt;b&gt;首屆&lt;/b&gt;全國&lt;b&gt;錦標賽&lt;/b&gt;中大顯身手，&lt;br&gt;&lt;b&gt;爭奪現金大獎！&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvan Champs：&lt;/b&gt;冠軍匯聚之地！</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>為你推薦</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>推薦</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>此遊戲沒有%1伺服器選擇。</translation>
    </message>
    <message>
        <source>automatic</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>自動</translation>
    </message>
    <message>
        <source>manual</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>手動</translation>
    </message>
    <message>
        <source>community</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>社群</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>社群伺服器</translation>
    </message>
</context>
<context>
    <name>ComboBoxLocale</name>
    <message>
        <source>Language changed</source>
        <translation>語言已更改</translation>
    </message>
</context>
<context>
    <name>ComboBoxWindowSize</name>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>最大 (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>最小 (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>視窗大小已更改</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>TCP 協定</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>UDP 協定</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>面向連線的協定提供可靠的通訊和豐富的功能。</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>無連線的即時傳輸協定通訊更快，但可靠性較差。</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>Community Servers</source>
        <translation>社群伺服器</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>冒險</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>街機</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>動作角色扮演</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>大逃殺</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>卡牌</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>合作</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>第一人稱射擊</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>格鬥</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>砍殺</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>恐怖</translation>
    </message>
    <message>
        <source>MMORPG</source>
        <translation>大型多人線上角色扮演</translation>
    </message>
    <message>
        <source>Moba</source>
        <translation>MOBA</translation>
    </message>
    <message>
        <source>Racing</source>
        <translation>競速</translation>
    </message>
    <message>
        <source>RPG</source>
        <translation>角色扮演</translation>
    </message>
    <message>
        <source>RTS</source>
        <translation>即時戰略</translation>
    </message>
    <message>
        <source>Sandbox</source>
        <translation>沙盒</translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation>射擊</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>模擬</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>類魂</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>體育</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>策略</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>生存</translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation>塔防</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>集換式卡牌</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>第三人稱射擊</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>回合制</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>使用說明</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>探索並開玩</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Quorvan optimization, ensuring better network performance for private games.</source>
        <translation>在最好的社群伺服器上玩遊戲，享受免費的 Quorvan 最佳化，讓私人遊戲獲得更好的網路效能。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>Z-A</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>沒有符合你的搜尋或篩選條件的內容。</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>看看其他選項。&lt;a href=&quot;#&quot;&gt;查看所有遊戲&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Official website</source>
        <translation>官方網站</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>最佳化伺服器</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>前往連線</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
</context>
<context>
    <name>ConnectionBook</name>
    <message>
        <source>Connection not optimized</source>
        <translation>連線未最佳化</translation>
    </message>
    <message>
        <source>Your game&apos;s Quorvan server could not be reached, so its connection was not optimized. Quorvan tries again with the game&apos;s next connection; if this goes on, check your internet connection.</source>
        <translation>無法連到你遊戲的 Quorvan 伺服器，因此該連線未被最佳化。Quorvan 會在遊戲的下一個連線時重試；如果問題持續，請檢查你的網路連線。</translation>
    </message>
</context>
<context>
    <name>ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>%1 connection details</source>
        <translation>%1 的連線詳情</translation>
    </message>
    <message>
        <source>General Status</source>
        <translation>總體狀態</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>Quorvan 伺服器</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>遊戲伺服器</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時長</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>協定 / 埠</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>最高延遲</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>最低延遲</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>最近延遲</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>平均延遲</translation>
    </message>
    <message>
        <source>Data Connection</source>
        <translation>資料連線</translation>
    </message>
    <message>
        <source>Bytes Sent</source>
        <translation>已傳送位元組</translation>
    </message>
    <message>
        <source>Bytes Received</source>
        <translation>已接收位元組</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>封包遺失</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖動</translation>
    </message>
    <message>
        <source>Ping graph</source>
        <translation>延遲圖表</translation>
    </message>
    <message>
        <source>Route Details</source>
        <translation>路線詳情</translation>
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
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>Quorvan 伺服器</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>遊戲伺服器</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>協定</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已傳送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳情</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>多網路已啟用</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我們正在同時使用多個連線來最佳化你的應用程式，避免遊戲中斷。</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>連線詳情</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No active connections</source>
        <translation>沒有活動連線</translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>開啟最佳化以獲得更好的效能。資料將顯示在這裡。</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>需要指導？&lt;a href=&quot;#&quot;&gt; 教學 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>你想在哪裡檢查延遲？</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don’t need, or keep all selected to check all available servers.</source>
        <translation>選擇要分析的遊戲和伺服器。取消勾選不需要的項，或保持全選以檢查所有可用伺服器。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>%1 個可用伺服器區域</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>更換遊戲</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>伺服器區域</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>伺服器位置</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>無法測量延遲</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>可能是伺服器問題或臨時錯誤。請稍後再試。</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 分鐘</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分鐘</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分鐘</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分鐘</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation>伺服器協定</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>自動（推薦）</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>Legacy - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Beta - WFP</translation>
    </message>
    <message>
        <source>Restarting Proxy</source>
        <translation>正在重啟代理</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>清除例外</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>重置設定</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> 確定要清除這些例外嗎？ </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>確定要重置設定嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>介面語言</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>視窗大小</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>選擇按鍵</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>你需要重新啟動電腦</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>功能不可用</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation>瞭解網路分析器</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>瞭解</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>掃描器</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>即時</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>延遲檢查</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再顯示</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>這是什麼？</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>閘道器：%1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>找不到閘道器：%1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>偵測到延遲峰值（%1 毫秒）</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>偵測到封包遺失</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>DNS 解析逾時</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>主機 %1 查詢失敗：%2</translation>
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
        <translation>網際網路</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道器</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>使用說明</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>掃描器</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>即時監控</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>遊戲延遲</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>匯出結果</translation>
    </message>
    <message>
        <source>The diagnostics server %1 accepted the connection but did not answer. Make sure that %1 is a diagnostics server and that it runs, then start again.</source>
        <translation>診斷伺服器 %1 接受了連線，但沒有回應。請確認 %1 是診斷伺服器且正在執行，然後重新開始。</translation>
    </message>
    <message>
        <source>The diagnostics server %1 did not answer. Make sure that the address is right and that the server runs, then start again.</source>
        <translation>診斷伺服器 %1 沒有回應。請確認位址正確且伺服器正在執行，然後重新開始。</translation>
    </message>
    <message>
        <source>The address of the diagnostics server %1 was not found. Make sure that the address is right.</source>
        <translation>找不到診斷伺服器 %1 的位址。請確認位址正確。</translation>
    </message>
    <message>
        <source>The diagnostics server %1 closed the connection without answering.</source>
        <translation>診斷伺服器 %1 未回應就關閉了連線。</translation>
    </message>
    <message>
        <source>The diagnostics server %1 cannot be reached (%2). Make sure that the address is right and that the server runs, then start again.</source>
        <translation>無法連上診斷伺服器 %1（%2）。請確認位址正確且伺服器正在執行，然後重新開始。</translation>
    </message>
    <message>
        <source>Connecting to the diagnostics server %1:%2 was cancelled.</source>
        <translation>已取消連線至診斷伺服器 %1:%2。</translation>
    </message>
    <message>
        <source>The connection to the diagnostics server was lost (%1). The log is no longer sent to it.</source>
        <translation>與診斷伺服器的連線已中斷（%1）。日誌不再傳送給它。</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>監控已開始</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>監控已停止</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Game route diagram</source>
        <translation>遊戲路線圖</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>重新整理路線圖</translation>
    </message>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>路線圖已成功更新。</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>路線圖更新失敗，請重試</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>多網路已啟用</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我們正在同時使用多個連線來最佳化你的應用程式，避免遊戲中斷。</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>預計延遲（%1）</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>預計延遲</translation>
    </message>
</context>
<context>
    <name>DiagramShape</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>Quorvan 伺服器</translation>
    </message>
</context>
<context>
    <name>DiscordModal</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>See tutorial</source>
        <translation>查看教學</translation>
    </message>
    <message>
        <source>AI Route Optimization</source>
        <translation>AI 路線最佳化</translation>
    </message>
    <message>
        <source>Always have the best connection routes by automatically prioritizing the fastest paths between you and the game server. Ensure lower ping and greater stability.</source>
        <translation>自動優先選擇你與遊戲伺服器之間最快的路徑，始終擁有最佳連線路線。確保更低的延遲和更高的穩定性。</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>社群伺服器</translation>
    </message>
    <message>
        <source>Play on community-created private servers, using optimized routes between you and the game server.</source>
        <translation>透過你與遊戲伺服器之間的最佳化路線，在社群建立的私人伺服器上玩遊戲。</translation>
    </message>
    <message>
        <source>FPS
Boost</source>
        <translation>FPS
加速</translation>
    </message>
    <message>
        <source>With smart adjustments, FPS Boost tweaks advanced system settings and frees up resources to prioritize game performance, helping your PC deliver more than you expect.</source>
        <translation>FPS 加速透過智慧調整進階系統設定並釋放資源，優先保障遊戲效能，讓你的電腦發揮超出預期的表現。</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>網路分析器</translation>
    </message>
    <message>
        <source>Scan your network to detect problems and perform a performance analysis, view ping of multiple game servers by region, monitor the connection to the server in real time, tracking latency, jitter and packet loss.</source>
        <translation>掃描你的網路以發現問題並進行效能分析，按區域查看多個遊戲伺服器的延遲，即時監控與伺服器的連線，追蹤延遲、抖動和封包遺失。</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>多網路</translation>
    </message>
    <message>
        <source>Do you have more than one internet connection? Multi Internet identifies the best available network  to prevent drops and fluctuations. Ensure maximum stability for your gameplay to flow without interruptions!</source>
        <translation>你有多個網際網路連線嗎？多網路會識別最佳可用網路，防止斷線和波動。確保最高穩定性，讓你的遊戲暢通無阻！</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>流量整形</translation>
    </message>
    <message>
        <source>Traffic Shaper ensures that your network is focused on optimized applications by limiting bandwidth usage for other activities. You can even add exceptions to keep important applications outside of the configured limits.</source>
        <translation>流量整形透過限制其他活動的頻寬使用，讓你的網路專注於已最佳化的應用程式。你還可以新增例外，讓重要的應用程式不受所設限制的影響。</translation>
    </message>
    <message>
        <source>Ready to boost your experience?</source>
        <translation>準備好提升你的體驗了嗎？</translation>
    </message>
    <message>
        <source>You&apos;re here thanks to our official partnership with Discord. With Quorvan you have:</source>
        <translation>你是透過我們與 Discord 的官方合作來到這裡的。使用 Quorvan，你將獲得：</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>無法確定系統 DNS 伺服器</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>本地網路</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>本地 DNS 伺服器</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>DNS 解析無法工作，請檢查你的 DNS 設定</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>開玩</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>載入時出錯</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>新增例外</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>選擇不受速度限制的應用</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>新增 App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>尚未新增例外</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>新增不受速度限制的應用。資料將顯示在這裡。</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>不限速下載？&lt;a href=&quot;#&quot;&gt; 新增應用 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>清除例外</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>確定要清除所有例外嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Conclude</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>&lt;u&gt;Skip&lt;/u&gt;</source>
        <translation>&lt;u&gt;跳過&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue later&lt;/u&gt;</source>
        <translation>&lt;u&gt;稍後繼續&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>瞭解如何設定遊戲。</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>跳過教學</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>這是路線設定模擬。完成教學後，請按照說明設定你的遊戲。</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Manage your optimized connections</source>
        <translation>管理你的最佳化連線</translation>
    </message>
    <message>
        <source>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</source>
        <translation>快速存取每個已最佳化遊戲的連線設定。新增或移除應用程式，啟用或停用最佳化。</translation>
    </message>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>選擇要最佳化的遊戲或應用</translation>
    </message>
    <message>
        <source>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</source>
        <translation>點選新增連線時，你將被帶到我們的遊戲庫。使用搜尋或篩選快速找到你想最佳化的應用程式。</translation>
    </message>
    <message>
        <source>Select a region or server</source>
        <translation>選擇區域或伺服器</translation>
    </message>
    <message>
        <source>This rule defines the Quorvan routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</source>
        <translation>此規則定義你與遊戲伺服器之間使用的 Quorvan 路線。可選擇自動模式（推薦）或手動模式。</translation>
    </message>
    <message>
        <source>Select a route</source>
        <translation>選擇路線</translation>
    </message>
    <message>
        <source>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</source>
        <translation>在自動模式下，只需選擇你的區域，我們會為你找到最佳伺服器。在手動模式下，先選擇區域，再選擇伺服器。每個伺服器都會顯示延遲，幫助你做出決定。</translation>
    </message>
    <message>
        <source>What are advanced settings?</source>
        <translation>什麼是進階設定？</translation>
    </message>
    <message>
        <source>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</source>
        <translation>這些選項推薦給具備網路知識的使用者，可按國家調整路線優先順序、啟用 IPv6 支援並設定協定，從而自訂你的連線。否則，預設設定即可確保最佳效能。</translation>
    </message>
    <message>
        <source>Update Quorvan routes if needed</source>
        <translation>需要時更新 Quorvan 路線</translation>
    </message>
    <message>
        <source>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</source>
        <translation>你可以在這裡重新更新所有路線。登入後執行的分析和載入過程將再次進行。</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>準備最佳化</translation>
    </message>
    <message>
        <source>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</source>
        <translation>選擇應用程式和路線後，點選“應用路線”即可最佳化你的連線。現在，只需啟動遊戲，盡情享受！</translation>
    </message>
    <message>
        <source>If you want to stop optimization</source>
        <translation>如果你想停止最佳化</translation>
    </message>
    <message>
        <source>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</source>
        <translation>你可以隨時使用此按鈕，或在首頁和連線頁面的連線卡片上停用連線。停用後，你與遊戲伺服器的連線將恢復為網際網路供應商的預設設定。</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>瞭解如何設定路線</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>逐步開始</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>你還沒有完成教學</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue tutorial&lt;/u&gt;</source>
        <translation>&lt;u&gt;繼續教學&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>%1 處的檔案超過 %2 位元組</translation>
    </message>
    <message>
        <source>The download of %1 did not finish within %2 s</source>
        <translation>%1 的下載未在 %2 秒內完成</translation>
    </message>
    <message>
        <source>Network error %1: %2</source>
        <translation>網路錯誤 %1：%2</translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>節能乙太網（EEE）在資料活動較少時降低功耗，但會影響效能。要現在停用 EEE，必須重啟網路介面卡，網際網路連線將會中斷。</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>現在停用 EEE 並重啟網路介面卡嗎？</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Tutorial Game</source>
        <translation>教學遊戲</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>所有區域</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亞洲</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>北美洲</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>歐洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <source>Choose a region or server</source>
        <translation>選擇區域或伺服器</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>請先選擇區域或伺服器。</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>路線已成功應用！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>啟動遊戲，享受穩定的連線。</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>設定已成功重置。</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>路線已成功停用。</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>重置設定</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>應用路線</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>選擇離遊戲伺服器最近的大洲或區域，以獲得最佳效能。</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>顯示連線和硬體效能資料</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>啟用遊戲內疊加層，在遊戲時直接在螢幕上顯示即時延遲和硬體效能資料。無需離開遊戲即可掌握連線速度和系統使用情況。</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>停用最佳化設定。可能導致斷開連線。</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社群</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Server Unavailable</source>
        <translation>伺服器不可用</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>伺服器不可用</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>重定向登入</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>重新最佳化</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>重新最佳化所有路線</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>確定要重新最佳化所有路線嗎？此操作可能需要幾秒鐘。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>是，重新最佳化</translation>
    </message>
    <message>
        <source>Server unavaliable</source>
        <translation>伺服器不可用</translation>
    </message>
    <message>
        <source>Select another server to improve gameplay</source>
        <translation>選擇其他伺服器以改善遊戲體驗</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>不符合你的期望？&lt;a href=&quot;#&quot;&gt; 幫助中心 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>還沒有遊戲路線</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>選擇路線以改善遊戲體驗。路線圖將顯示在這裡。</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>需要指導？&lt;a href=&quot;#&quot;&gt; 教學 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>路線已成功最佳化。</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>重置應用設定</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>這將重置此應用程式的路線設定，清除所有已應用的路線和進階設定。</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>要繼續嗎？ </translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重置</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>IPv6 路線</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>IPv4 路線</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>GameRequestModel</name>
    <message>
        <source>Process</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>已偵測到</translation>
    </message>
    <message>
        <source>Packets sent</source>
        <translation>已傳送封包</translation>
    </message>
    <message>
        <source>Packets received</source>
        <translation>已接收封包</translation>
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
        <translation>申請遊戲</translation>
    </message>
    <message>
        <source>Search for a game, category or theme</source>
        <translation>搜尋遊戲、類別或主題</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到“%1”。</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>沒找到想要的？&lt;a href=&quot;#&quot;&gt; 申請遊戲 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>停用 %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>遊戲庫</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 個結果</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>搜尋遊戲</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>找不到“%1”。該遊戲目前可能無法進行延遲測量。</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>無法測量延遲</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>可能是伺服器問題或臨時錯誤。請稍後再試。</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>所有程式</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>語音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>啟動器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模擬器</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>General Settings</source>
        <translation>常規設定</translation>
    </message>
    <message>
        <source>Settings restored!</source>
        <translation>設定已恢復！</translation>
    </message>
    <message>
        <source>Usage settings have been restored to default.</source>
        <translation>使用設定已恢復為預設值。</translation>
    </message>
    <message>
        <source>Route settings have been restored to default.</source>
        <translation>路線設定已恢復為預設值。</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>重置網路設定</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>為應用這些更改，你的網際網路連線將暫時重啟。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重置</translation>
    </message>
    <message>
        <source>usage</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>route</source>
        <translation>路線</translation>
    </message>
    <message>
        <source>Restore %1 settings</source>
        <translation>恢復預設%1設定</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the %1 settings?</source>
        <translation>確定要將%1設定恢復為預設值嗎？</translation>
    </message>
    <message>
        <source>Yes, restore</source>
        <translation>是，恢復</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsController</name>
    <message>
        <source>Cannot modify startup</source>
        <translation>無法修改開機啟動</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>無法更改封包重定向方式</translation>
    </message>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>Beta - WFP 驅動程式不可用</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>Legacy - NDIS 驅動程式不可用</translation>
    </message>
</context>
<context>
    <name>HardwareInfoCard</name>
    <message>
        <source>%1%2MHz</source>
        <translation>%1%2MHz</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用率</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>幫助中心</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>需要幫助？透過以下渠道獲取支援。</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>大家常問的問題</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>聯絡客服</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>加入社群</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>幫助中心</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>教學</translation>
    </message>
    <message>
        <source>Discover tutorials to enhance your gaming experience.</source>
        <translation>發現提升遊戲體驗的教學。</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支援</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>從我們專業的支援團隊獲得你需要的幫助。</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>加入我們的 Discord 伺服器，獲得遊戲社群的即時支援和幫助。</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>前往</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation>歷史記錄</translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation>以往的延遲結果</translation>
    </message>
    <message>
        <source>Last result </source>
        <translation>最近結果 </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>硬體資訊</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>前往常規設定</translation>
    </message>
    <message>
        <source>Latest added games</source>
        <translation>最新新增的遊戲</translation>
    </message>
</context>
<context>
    <name>HotKey</name>
    <message>
        <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
        <translation>無法重新繫結熱鍵 {%1, %2}，GLE=%3</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>熱鍵錯誤</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>Claim</source>
        <translation>領取</translation>
    </message>
    <message>
        <source>You have received a </source>
        <translation>你獲得了</translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>稀有物品！</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>與你一同在遊戲中！</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>開啟看看</translation>
    </message>
</context>
<context>
    <name>InterfaceCard</name>
    <message>
        <source>Provider:</source>
        <translation>供應商：</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>介面 IPv4：</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>僅支援 IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>公網 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>公網 IPv6：</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>僅支援 IPv4</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>網路優先順序已設定！</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>你的連線已按所選順序設定優先順序。多網路已啟用。</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>設定網路優先順序失敗！</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>請檢查你的設定並重試。</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>設定網路優先順序</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>供應商：</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>介面 IPv4：</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>僅支援 IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>公網 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>公網 IPv6：</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>僅支援 IPv4</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>儲存更改</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>為每個網路選擇優先順序。</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>上局遊戲資料</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>評價連線</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時長</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>最低延遲</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均延遲</translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation>平均抖動</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>還沒有連線</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>在這裡查看上局遊戲的連線資料，並為它的品質評分。</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>準備最佳化？&lt;a href=&quot;#&quot;&gt; 新增連線 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LoadingRect</name>
    <message>
        <source>Looking for updates... </source>
        <translation>正在檢查更新... </translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>北美洲</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>歐洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亞洲</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <source>The route analysis failed: optimization was not started</source>
        <translation>路線分析失敗：最佳化未啟動</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>正在分析路線</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>所有區域</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>北美洲</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>歐洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亞洲</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>南極洲</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation>AI 驅動的</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>遊戲最佳化</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>Play on the best route</source>
        <translation>在最佳路線上暢玩</translation>
    </message>
    <message>
        <source>picked for every match, live</source>
        <translation>每局即時為你挑選</translation>
    </message>
    <message>
        <source>MULTI-ROUTE TECHNOLOGY</source>
        <translation>多路線技術</translation>
    </message>
    <message>
        <source>-38%</source>
        <translation>-38%</translation>
    </message>
    <message>
        <source>average ping on long routes</source>
        <translation>長距離路線的平均延遲</translation>
    </message>
    <message>
        <source>2 million</source>
        <translation>200 萬</translation>
    </message>
    <message>
        <source>game sessions routed every month</source>
        <translation>每月經由我們線路的遊戲對局</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>更低延遲</translation>
    </message>
    <message>
        <source>Stable routes</source>
        <translation>穩定路線</translation>
    </message>
    <message>
        <source>Fewer losses</source>
        <translation>更少封包遺失</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>無法獲取硬體資訊。</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>正在登入</translation>
    </message>
    <message>
        <source>Loading apps</source>
        <translation>正在載入應用</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>正在載入設定</translation>
    </message>
    <message>
        <source>Authentication server changed. Please re-enter email and password.</source>
        <translation>認證伺服器已更改。請重新輸入電子郵件和密碼。</translation>
    </message>
    <message>
        <source>Cannot wait for the browser on port %1</source>
        <translation>無法在埠 %1 上等待瀏覽器</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Quorvan app</source>
        <translation>認證成功。你可以關閉此頁面並返回 Quorvan 應用</translation>
    </message>
    <message>
        <source>Cannot sign in: the secure connection to the sign-in service failed. The server that answered could not prove that it is the sign-in service; another program may be using its address. Try again later.</source>
        <translation>無法登入：與登入服務的安全連線失敗。回應的伺服器無法證明自己是登入服務；可能有其他程式佔用了它的位址。請稍後再試。</translation>
    </message>
    <message>
        <source>Cannot sign in: the sign-in service cannot be reached. Check your internet connection and try again.</source>
        <translation>無法登入：無法連上登入服務。請檢查網路連線後再試。</translation>
    </message>
    <message>
        <source>Cannot sign in: the sign-in service did not answer. Try again later.</source>
        <translation>無法登入：登入服務沒有回應。請稍後再試。</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Invalid email or password</source>
        <translation>電子郵件或密碼無效</translation>
    </message>
    <message>
        <source>Please sign in on %1 to activate your account</source>
        <translation>請在 %1 上登入以啟用你的帳戶</translation>
    </message>
    <message>
        <source>Please confirm your email</source>
        <translation>請確認你的電子郵件</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test</source>
        <translation>你無法參加此封閉測試</translation>
    </message>
    <message>
        <source>Internal error: </source>
        <translation>內部錯誤：</translation>
    </message>
    <message>
        <source>Unknown error: </source>
        <translation>未知錯誤：</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>電子郵件不能為空</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>請輸入有效的電子郵件</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>輸入電子郵件</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>密碼不能為空</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>輸入密碼</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>保持登入</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your Discord login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;b&gt;你的 Discord 登入需要確認！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Quorvan portal</source>
        <translation>前往 Quorvan 入口網站</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>或</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>透過 Discord 繼續</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>還沒有帳戶？</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>註冊</translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Registered Logs</source>
        <translation>已記錄的日誌</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>時間戳 | 事件</translation>
    </message>
    <message>
        <source>Server removed</source>
        <translation>伺服器已移除</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Checking for Updates...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Network connections of proxied application will be closed.</source>
        <translation>經過代理的應用程式的網路連線將被關閉。</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>繼續嗎？</translation>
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
        <translation>重置網路設定</translation>
    </message>
    <message>
        <source>This account just logged in on a different device</source>
        <translation>此帳戶剛剛在另一台裝置上登入</translation>
    </message>
    <message>
        <source>You can log in to only one device at a time with the same account.</source>
        <translation>同一帳戶一次只能在一台裝置上登入。</translation>
    </message>
    <message>
        <source>Each person should sign in with an account of their own.</source>
        <translation>每個人都應使用自己的帳戶登入。</translation>
    </message>
    <message>
        <source>See more here</source>
        <translation>在此瞭解更多</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>好的，關閉</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>連線規則已更新</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>我們已更新亞洲和大洋洲的網路區域。</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>隨著大洋洲區域的推出，現有規則可能需要更新。你當前有使用亞洲區域的連線規則，要更改嗎？</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>改為大洋洲</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>保留亞洲</translation>
    </message>
    <message>
        <source>Reset is in progress, please wait</source>
        <translation>正在重置，請稍候</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Network configuration has been reset. Restart the computer to complete the process.</source>
        <translation>網路設定已重置。請重新啟動電腦以完成此過程。</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>請稍候，或&lt;a href=&quot;%1&quot;&gt; 不自動登入繼續 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>你有一條新訊息</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 條新%2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>無法透過所有可用方法探測網路</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>Quorvan may work improperly. Please contact the support.</source>
        <translation>Quorvan 可能無法正常運作。請聯絡支援團隊。</translation>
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
        <translation>未儲存的更改</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>設定尚未儲存。確定要離開嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>是，我要離開</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>你的遊戲體驗</translation>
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
        <translation>已最佳化</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>我們的 &lt;b&gt;AI 最佳化技術&lt;/b&gt;確保連線穩定。</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>是時候把你的
連線提升到新的高度！</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>新的高度！</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>這裡有&lt;b&gt;超過 2000 款遊戲&lt;/b&gt;，&lt;br&gt;讓你以&lt;b&gt;優質&lt;/b&gt;的連線和&lt;br&gt;飛快的&lt;b&gt;速度&lt;/b&gt;線上暢玩。</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>你為什麼選擇我們來提升&lt;br&gt;你的遊戲&lt;b&gt;體驗？&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>幀率低，遊戲卡頓</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>無法最佳化伺服器路線</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>系統拖慢效能</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>延遲高，回應慢</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>難以選出延遲最低的伺服器</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>連線不穩定或波動</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>建立帳戶</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation>稍後再看</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>知道了！</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>ModalOverlay</name>
    <message>
        <source>Apply in-game overlay</source>
        <translation>啟用遊戲內疊加層</translation>
    </message>
    <message>
        <source>To apply in-game overlay, this option in FPS boost must be disabled.</source>
        <translation>要啟用遊戲內疊加層，必須在 FPS 加速中停用此選項。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Take me there</source>
        <translation>帶我過去</translation>
    </message>
    <message>
        <source>&quot;Turn off Windows performance counters” is currently enabled</source>
        <translation>“關閉 Windows 效能計數器”當前已啟用</translation>
    </message>
    <message>
        <source>The in-game overlay is not available on this system.</source>
        <translation>遊戲內疊加層在此系統上不可用。</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>The Quorvan proxy is currently disabled</source>
        <translation>Quorvan 代理當前已停用</translation>
    </message>
    <message>
        <source>To optimize this connection, the Quorvan proxy must be enabled.</source>
        <translation>要最佳化此連線，必須啟用 Quorvan 代理。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>啟用並應用路線</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>路線已成功應用！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>啟動遊戲，享受穩定的連線。</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>請先選擇區域或伺服器。</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>應用路線</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server Unavaliable</source>
        <translation>伺服器不可用</translation>
    </message>
    <message>
        <source>Choose another server to continue optmizing the %1</source>
        <translation>選擇其他伺服器以繼續最佳化 %1</translation>
    </message>
    <message>
        <source>Choose a region or a server</source>
        <translation>選擇區域或伺服器</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>有什麼區別？</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社群</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>瞭解更多 </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>沒有到測試伺服器的路線</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Multi Internet</source>
        <translation>多網路</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>網路已重新整理</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>已列出多網路可用的所有網路。</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>同時使用多個連線來最佳化你的應用程式，避免遊戲中斷。</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>重新整理網路</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>查看是否有新的可用網路。</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Multi internet is not supported in “Legacy - NDIS</source>
        <translation>「Legacy - NDIS」模式不支援多網路</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>正在識別連線</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>點選開啟多網路</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>只需幾秒鐘... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>同時使用多個連線。適合擁有多個供應商的使用者。</translation>
    </message>
    <message>
        <source>Switch to “Beta - WFP” in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; (General settings) to use Multi Internet.</source>
        <translation>在&lt;a href=&quot;settings&quot;&gt;封包重定向方式&lt;/a&gt;（常規設定）中切換到“Beta - WFP”即可使用多網路。</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>To ensure connection stability, you need at least two active internet services selected.</source>
        <translation>為確保連線穩定，你需要選擇至少兩個活動的網際網路服務。</translation>
    </message>
    <message>
        <source>You can also select only the specific network interfaces that you want to use.</source>
        <translation>你也可以只選擇想使用的特定網路介面。</translation>
    </message>
    <message>
        <source>Using a single internet service will not provide improved stability.</source>
        <translation>僅使用一個網際網路服務無法提高穩定性。</translation>
    </message>
    <message>
        <source>All selected network interfaces will consume data.</source>
        <translation>所有選中的網路介面都會消耗流量。</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>此功能在你的系統上被阻止</translation>
    </message>
    <message>
        <source>Quorvan couldn&apos;t access the system resources needed to run it.</source>
        <translation>Quorvan 無法存取執行此功能所需的系統資源。</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>想知道可能的原因？&lt;a href=&apos;#&apos;&gt;查看可能的解決方案&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>網路優先順序已更改</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation>你的網際網路將短暫斷開，以使更改生效。</translation>
    </message>
    <message>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>如果選擇暫不應用，設定將在下次重啟電腦時生效。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>稍後再說</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>是，重啟連線</translation>
    </message>
    <message>
        <source>Network priority set!</source>
        <translation>網路優先順序已設定！</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>你的連線已按所選順序設定優先順序。多網路已啟用。</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>為什麼此功能不可用？</translation>
    </message>
    <message>
        <source>Something on your system is preventing Quorvan from running it.</source>
        <translation>你的系統上有某些東西阻止 Quorvan 執行此功能。</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>可能的原因：</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>安裝時缺少管理員權限</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>驅動程式安裝不正確，需要重新安裝</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>最近的 Windows 更新</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>驅動程式不受支援</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>你可以嘗試：</translation>
    </message>
    <message>
        <source>Run Quorvan as administrator and try again</source>
        <translation>以管理員身份執行 Quorvan 並重試</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>重啟電腦並重試</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Quorvan installation</source>
        <translation>解除安裝並全新安裝 Quorvan</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>如果錯誤仍然存在，請</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>聯絡我們的客服</translation>
    </message>
</context>
<context>
    <name>MyDataCard</name>
    <message>
        <source>My data</source>
        <translation>我的資料</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>網際網路供應商</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>國家/地區</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Quorvan ON</source>
        <translation>Quorvan 已開啟</translation>
    </message>
    <message>
        <source>Quorvan OFF</source>
        <translation>Quorvan 已關閉</translation>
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
        <translation>找不到“%1”。</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>沒找到想要的？&lt;br&gt; &lt;a href=&quot;#&quot;&gt; 申請遊戲 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>（路線：</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>無法使用 %1 發現網路，因為你的供應商限制了請求數量。</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>將方式更改為 %1 並重試嗎？</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>保持關注</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>查看所有貼文</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>去看看！</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>你有一條新訊息</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 條新%2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>message</source>
        <translation>訊息</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>準備最佳化？</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>新增遊戲或應用，確保最佳連線路線。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
</context>
<context>
    <name>OverlayHud</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>—— ms</source>
        <translation>—— 毫秒</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>GPU %1%</source>
        <translation>GPU %1%</translation>
    </message>
    <message>
        <source>CPU %1%</source>
        <translation>CPU %1%</translation>
    </message>
</context>
<context>
    <name>PaginationComponent</name>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation>電腦加速</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>系統調整</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>記憶體清理</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>系統效能增強</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>高效能</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
</context>
<context>
    <name>PingComponent</name>
    <message>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>區域延遲測試失敗</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>區域延遲測試已完成</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>正在測量所選遊戲區域的延遲</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>可能是網路問題或臨時錯誤。</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>查看區域延遲結果。</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>只需幾秒鐘...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>查看結果</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>重新測試延遲</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>View history</source>
        <translation>查看歷史記錄</translation>
    </message>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>檢查遊戲延遲</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>根據你選擇的區域查看多個遊戲伺服器的延遲。</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>選擇要測試延遲的遊戲</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>最近結果</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>最佳伺服器</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>最差伺服器</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>伺服器區域（A-Z）</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>伺服器區域（Z-A）</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>最高延遲</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>最低延遲</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均延遲</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>伺服器無回應</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>此區域無法與伺服器通訊</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>尚未檢查延遲</translation>
    </message>
    <message>
        <source>Verify the game’s latency without Quorvan. Data will appear here.</source>
        <translation>在不使用 Quorvan 的情況下檢查遊戲延遲。資料將顯示在這裡。</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>想測試效能？&lt;a href=&quot;#&quot;&gt;選擇要測試延遲的遊戲&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Bad</source>
        <translation>差</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>很好</translation>
    </message>
    <message>
        <source>Rate your connection</source>
        <translation>評價你的連線</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>幫助我們理解你的選擇！告訴我們你的理由。你的意見回饋很重要！</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>移除評論</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>新增評論</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>個人資料</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>更多詳情</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>退出登入</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登入</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> 確定要退出登入嗎？ </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>ProxyRun</name>
    <message>
        <source>Proxy error</source>
        <translation>代理錯誤</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>沒有可用的封包重定向方式</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>正在啟動代理</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>正在停止代理</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>正在更改封包重定向</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>為 %1</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>代理未執行</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Quorvan driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>防火牆似乎阻止了 Quorvan 驅動程式。將更改封包重定向方式以嘗試解決問題。</translation>
    </message>
    <message>
        <source>Firewall blocked Quorvan.</source>
        <translation>防火牆阻止了 Quorvan。</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Quorvan to exceptions. If error persist contact our support.</source>
        <translation>請停用防火牆或將 Quorvan 新增到例外。如果錯誤仍然存在，請聯絡我們的客服。</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>重置密碼</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>你收到的密碼是臨時密碼。請現在重置。</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>確認新密碼</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>你的密碼必須包含：</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>至少 8 個字元</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>至少一個數字</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>至少一個符號</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>至少一個小寫字母</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>至少一個大寫字母</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;糟糕，出了點問題！&lt;/b&gt;請重試，如果問題仍然存在，請聯絡客服。</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>確認並登入</translation>
    </message>
    <message>
        <source>Looking for updates... </source>
        <translation>正在檢查更新... </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>驗證代理規則檔案</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Settings file damaged</source>
        <translation>設定檔已損毀</translation>
    </message>
    <message>
        <source>Quorvan&apos;s settings file was damaged and could not be read. It was kept as:
%1

Quorvan now starts with fresh settings: sign in again and choose your settings anew.</source>
        <translation>Quorvan 的設定檔已損毀，無法讀取。它已保存為：
%1

Quorvan 現在以新的設定啟動：請重新登入並重新選擇你的設定。</translation>
    </message>
    <message>
        <source>Quorvan cannot start</source>
        <translation>Quorvan 無法啟動</translation>
    </message>
    <message>
        <source>Quorvan cannot open its settings file:
%1

Make sure that the disk is not full and that you may read and write that folder, then start Quorvan again.</source>
        <translation>Quorvan 無法開啟其設定檔：
%1

請確認磁碟未滿，且你可以讀寫該資料夾，然後重新啟動 Quorvan。</translation>
    </message>
    <message>
        <source>Quorvan cannot write its settings file:
%1

Quorvan works, but your sign-in and the changes you make are not kept when it closes. Make sure that the disk is not full and that you may write to that file and its folder, then start Quorvan again.</source>
        <translation>Quorvan 無法寫入其設定檔：
%1

Quorvan 可以執行，但關閉後不會保留你的登入和所做的變更。請確認磁碟未滿，且你可以寫入該檔案及其資料夾，然後重新啟動 Quorvan。</translation>
    </message>
    <message>
        <source>Cannot read the rule file &quot;%1&quot;: it does not exist, is a folder, is larger than 16 MiB or may not be read.</source>
        <translation>無法讀取規則檔「%1」：它不存在、是資料夾、大於 16 MiB 或無法讀取。</translation>
    </message>
</context>
<context>
    <name>QuorvanApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>正在執行：%1（%2）</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Network connections of proxied applications will be closed.</source>
        <translation>經過代理的應用程式的網路連線將被關閉。</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>繼續嗎？</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Your session has expired, please sign in again.</source>
        <translation>你的工作階段已過期，請重新登入。</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>正在停止代理</translation>
    </message>
    <message>
        <source>Closing Quorvan</source>
        <translation>正在關閉 Quorvan</translation>
    </message>
    <message>
        <source>Windows Update Settings</source>
        <translation>Windows 更新設定</translation>
    </message>
    <message>
        <source>Delivery Optimization for Windows Updates using Peer-to-Peer mechanism may break a game connection. This mechanism will be disabled. Only Microsoft&apos;s servers will be used instead.</source>
        <translation>Windows 更新使用點對點方式的傳遞最佳化可能會中斷遊戲連線。此機制將被停用，改為僅使用 Microsoft 的伺服器。</translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>無法儲存設定</translation>
    </message>
    <message>
        <source>Quorvan cannot write its settings file:
%1

Changes made from now on are not kept. Make sure that the disk is not full and that you may write to that file and its folder.</source>
        <translation>Quorvan 無法寫入其設定檔：
%1

從現在起所做的變更不會保留。請確認磁碟未滿，且你可以寫入該檔案及其資料夾。</translation>
    </message>
</context>
<context>
    <name>QuorvanToolTip</name>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
</context>
<context>
    <name>Quorvan_ConfigLine</name>
    <message>
        <source>Select a key</source>
        <translation>選擇按鍵</translation>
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
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>已使用</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總計</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>為什麼此功能不可用？</translation>
    </message>
    <message>
        <source>Something on your system is preventing Quorvan from running it.</source>
        <translation>你的系統上有某些東西阻止 Quorvan 執行此功能。</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>可能的原因：</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>缺少管理員權限</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>最近的 Windows 更新</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>防毒軟體、防火牆或其他安全軟體阻擋了存取</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>你可以嘗試：</translation>
    </message>
    <message>
        <source>Run Quorvan as administrator</source>
        <translation>以管理員身份執行 Quorvan</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>重啟電腦</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>檢查防毒軟體和防火牆設定</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Allow list updated!</source>
        <translation>允許列表已更新！</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>已移除 %1。</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>此功能在你的系統上被阻止</translation>
    </message>
    <message>
        <source>Quorvan couldn&apos;t access the system resources needed to run it.</source>
        <translation>Quorvan 無法存取執行此功能所需的系統資源。</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>想知道可能的原因？&lt;a href=&apos;#&apos;&gt;查看可能的解決方案&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>允許列表</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>不要清理這些應用</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>新增應用</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>尚未新增例外</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>保持重要應用不受影響</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>不想清理某個應用？&lt;a href=&apos;#&apos;&gt;新增應用&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>RAM cleaner</source>
        <translation>記憶體清理</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>清理不必要的記憶體，提升系統性能。&lt;br&gt;適用於長時間使用後或同時執行多個應用時。</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>需要清理</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>已用</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>共 %1 GB</translation>
    </message>
    <message>
        <source>Memory cleaned successfully</source>
        <translation>記憶體清理成功</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>現在有 %1 GB 記憶體可用。</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>無法清理記憶體</translation>
    </message>
    <message>
        <source>No process memory could be freed.</source>
        <translation>沒有可釋放的程序記憶體。</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation>伺服器監控</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>即時追蹤你連線的延遲變化。</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>IP 位址 </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>查看日誌</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>所有指標</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖動</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 分鐘</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分鐘</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分鐘</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分鐘</translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation>毫秒 | 秒</translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation>監控已停用</translation>
    </message>
    <message>
        <source>Measure your connection without Quorvan. Data will appear.</source>
        <translation>在不使用 Quorvan 的情況下測量你的連線。資料將顯示在這裡。</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>查看伺服器延遲追蹤？&lt;a href=&quot;#&quot;&gt; 啟用&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>新增伺服器</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP（預設）</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Insert Host or Server IP</source>
        <translation>輸入主機或伺服器 IP</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>錯誤！</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>該主機已在監控中。</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>請嘗試其他主機或 IP 位址。&lt;a href=&quot;#&quot;&gt;重試&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Not a valid host name or IP address.</source>
        <translation>不是有效的主機名稱或 IP 位址。</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>Select a route for %1</source>
        <translation>為 %1 選擇路線</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>自動選擇伺服器</translation>
    </message>
    <message>
        <source>Quorvan dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Quorvan 會根據遊戲區域（全球或按大洲）動態選擇最高效的路線，最佳化你的連線。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>無需知道遊戲伺服器位置，即可降低延遲、提高穩定性。</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>手動選擇伺服器</translation>
    </message>
    <message>
        <source>You select the Quorvan server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>你可以選擇離遊戲伺服器最近的 Quorvan 伺服器來最佳化連線，並可能降低延遲。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>用於降低延遲、提高穩定性，或透過選擇附近的伺服器強制使用特定區域。</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>選擇社群伺服器</translation>
    </message>
    <message>
        <source>Quorvan dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Quorvan 會根據社群伺服器所在區域動態選擇最高效的路線，最佳化你的連線。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>連線社群伺服器時降低延遲、提高穩定性。</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>何時使用？</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>選擇你玩遊戲所在的區域，我們會為你找到最近的伺服器。</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>在我們的伺服器中自選一台，離遊戲伺服器越近越好。</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>選擇你要連線的社群伺服器。</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>有什麼區別？</translation>
    </message>
    <message>
        <source>This %1 does not have automatic choice.</source>
        <translation>此%1不支援自動選擇。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Quorvan server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;注意：&lt;/b&gt;手動選擇時，為保證穩定性並降低延遲，你必須選擇離遊戲伺服器最近的 Quorvan 伺服器，否則最佳化效果可能下降。</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社群</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>瞭解更多 </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
</context>
<context>
    <name>RequestGamePage</name>
    <message>
        <source>Request a new game or program</source>
        <translation>申請新遊戲或程式</translation>
    </message>
    <message>
        <source>Request Game</source>
        <translation>申請遊戲</translation>
    </message>
    <message>
        <source>Monitor network activities to create a new game/program request</source>
        <translation>監控網路活動以建立新遊戲/程式申請</translation>
    </message>
    <message>
        <source>Official application name</source>
        <translation>應用程式官方名稱</translation>
    </message>
    <message>
        <source>Unofficial server</source>
        <translation>非官方伺服器</translation>
    </message>
    <message>
        <source>Unofficial Server Name</source>
        <translation>非官方伺服器名稱</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Save request</source>
        <translation>儲存申請</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Metrics:</source>
        <translation>指標：</translation>
    </message>
    <message>
        <source>Network analyzer</source>
        <translation>網路分析器</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>連線診斷</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>最近結果</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>歷史結果</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>網際網路供應商</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>使用者位置</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>網頁瀏覽</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>語音通話</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>4K 影片流</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>視訊會議</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>低延遲遊戲</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>顯示你的連線在各種活動中的表現，即使在網路繁忙時也是如此。</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>下載：&gt; 2 Mb/s | 上傳：&gt; 100 Kb/s | 延遲：&amp;lt; 500 毫秒</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下載：&gt; 100 Kb/s | 上傳：&gt; 100 Kb/s | 延遲（第 95 百分位）：&amp;lt; 400 毫秒</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>4K 影片流</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下載：&gt; 25 Mb/s | 延遲（第 95 百分位）：&amp;lt; 400 毫秒</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下載：&gt; 10 Mb/s | 上傳：&gt; 5 Mb/s | 延遲（第 95 百分位）：&amp;lt; 400 毫秒</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>下載：&gt; 10 Mb/s | 上傳：&gt; 3 Mb/s | 延遲（第 95 百分位）：&amp;lt; 40 毫秒</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>理想條件下</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>負載條件下</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>顯示資料在你的裝置和伺服器之間傳輸所需的時間。延遲越低，連線回應越快。</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>無負載</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>負載下（下載）</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>負載下（上傳）</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>緩衝區膨脹</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>顯示你的連線如何應對大流量。延遲增加越少，穩定性越好。</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>延遲增加 &amp;lt; 5 毫秒</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>延遲增加 &amp;lt; 30 毫秒</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>延遲增加 &amp;lt; 60 毫秒</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>延遲增加 &amp;lt; 200 毫秒</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>延遲增加 &amp;lt; 400 毫秒</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>延遲增加 &gt;= 400 毫秒</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>你從網際網路接收資料的速度，例如下載檔案或觀看線上影片時。速度越高，訪問線上內容越快。</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>你向網際網路傳送資料的速度，例如上傳檔案或直播影片時。上傳速度越高，上傳越快。</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>已用資料：</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>平均延遲：</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>抖動：</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>UDP (User Datagram Protocol)</source>
        <translation>UDP（使用者資料報協定）</translation>
    </message>
    <message>
        <source>UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It&apos;s great for activities that need speed and can handle small losses, like online gaming and live streaming.</source>
        <translation>UDP 是一種快速傳送資料的協定，不檢查每個資料塊是否正確到達。它非常適合需要速度且能容忍少量丟失的活動，例如線上遊戲和直播。</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>TCP (Transmission Control Protocol)</source>
        <translation>TCP（傳輸控制協定）</translation>
    </message>
    <message>
        <source>TCP ensures all data arrives safely and in the correct order. It&apos;s more reliable but a bit slower than UDP, making it perfect for activities like web browsing or downloading files.</source>
        <translation>TCP 確保所有資料安全且按正確順序到達。它更可靠，但比 UDP 稍慢，非常適合網頁瀏覽或下載檔案等活動。</translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>ICMP (Internet Control Message Protocol)</source>
        <translation>ICMP（網際網路控制訊息協定）</translation>
    </message>
    <message>
        <source>ICMP is a protocol used to check the status of the network, like when you &apos;ping&apos; to test your connection. It&apos;s not used to transmit data like UDP and TCP but helps diagnose network issues.</source>
        <translation>ICMP 是用於檢查網路狀態的協定，例如你用“ping”測試連線時。它不像 UDP 和 TCP 那樣傳輸資料，但有助於診斷網路問題。</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>協定</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖動</translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation>平均延遲</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>封包</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>已傳送和已接收的封包數量。</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>逾時</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>MTR 統計</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>路由</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>顯示你的連線到達伺服器所經過的各個節點。幫助你檢查途中是否有變慢或資料丟失。</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>延遲（也稱 ping）是資料從你的裝置到伺服器再返回所需的時間。延遲越低，回應越快。</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>丟失</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已傳送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最差</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>DNS server status</source>
        <translation>DNS 伺服器狀態</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>DNS 負責轉換你訪問的網站地址。你可以在這裡查看 DNS 伺服器的回應速度，判斷它是否工作正常、速度良好。</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>平均回應</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>無回應</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>最慢</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>Quorvan server</source>
        <translation>Quorvan 伺服器</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>協定</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時長</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已傳送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖動</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>平均延遲</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>最低延遲</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>最高延遲</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>最近延遲</translation>
    </message>
</context>
<context>
    <name>RouteSettingsCard</name>
    <message>
        <source>Real-time optimization</source>
        <translation>即時最佳化</translation>
    </message>
    <message>
        <source>Calculates in real time which are the best routes for your connection. Ensures that the best route is being used</source>
        <translation>即時計算最適合你連線的路線。確保始終使用最佳路線</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>智慧最佳化</translation>
    </message>
    <message>
        <source>Analyze only the routes that can be efficient for your connection</source>
        <translation>只分析可能對你的連線有效的路線</translation>
    </message>
    <message>
        <source>Enable high priority QoS</source>
        <translation>啟用高優先順序 QoS</translation>
    </message>
    <message>
        <source>By activating QoS, applications that are using Quorvan will have better performance due to traffic control</source>
        <translation>啟用 QoS 後，透過流量控制，使用 Quorvan 的應用程式將獲得更好的效能</translation>
    </message>
    <message>
        <source>Allow dual routes</source>
        <translation>允許雙路線</translation>
    </message>
    <message>
        <source>Allows the sending of packets with the destination server, in two simultaneous routes, optimizing the delivery of information</source>
        <translation>允許透過兩條路線同時向目標伺服器傳送封包，最佳化資訊傳遞</translation>
    </message>
    <message>
        <source>Enable high UDP ports</source>
        <translation>啟用高 UDP 埠</translation>
    </message>
    <message>
        <source>Use high UDP ports, useful in NAT/Firewall environments</source>
        <translation>使用高 UDP 埠，適用於 NAT/防火牆環境</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>自動（推薦）</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>Legacy - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Beta - WFP</translation>
    </message>
    <message>
        <source>Route settings</source>
        <translation>路線設定</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>恢復預設</translation>
    </message>
    <message>
        <source>Accuracy in route optimization</source>
        <translation>路線最佳化精度</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Protocols for routes analysis</source>
        <translation>路線分析協定</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>網路協定</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>UDP/TCP</source>
        <translation>UDP/TCP</translation>
    </message>
    <message>
        <source>IP version</source>
        <translation>IP 版本</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>IPv4/IPv6</source>
        <translation>IPv4/IPv6</translation>
    </message>
    <message>
        <source>Packets redirection method</source>
        <translation>封包重定向方式</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>Windows 網路設定</translation>
    </message>
    <message>
        <source>This option resets Network Shell and IPConfig settings back to default.</source>
        <translation>此選項會將 Network Shell 和 IPConfig 設定恢復為預設值。</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>重置網路設定</translation>
    </message>
</context>
<context>
    <name>RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation>丟失</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>已建立</translation>
    </message>
</context>
<context>
    <name>ScannerCard</name>
    <message>
        <source>Requirement</source>
        <translation>要求</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;瞭解更多&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Export result</source>
        <translation>匯出結果</translation>
    </message>
    <message>
        <source>Share on social media.</source>
        <translation>分享到社交媒體。</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>曬出來！</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>資料很棒？</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>秀一下！</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>連線有問題？</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>告訴你的朋友！</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>遊戲不穩定？</translation>
    </message>
    <message>
        <source>Optimize with Quorvan!</source>
        <translation>用 Quorvan 來最佳化！</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>協定</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>路由</translation>
    </message>
    <message>
        <source>History</source>
        <translation>歷史記錄</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>以往的掃描結果</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>查看結果</translation>
    </message>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>正在驗證 DNS 解析</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>正在檢查 DNS 伺服器回應時間...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>正在測量平均 DNS 解析速度...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>正在評估伺服器位置...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>正在檢查協定延遲</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>正在測量抖動以評估資料傳輸...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>正在檢查各協定的平均延遲...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>正在追蹤封包傳輸率...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>正在測量連線的封包遺失...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>正在測量連線效能</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>正在測量緩衝區膨脹 ...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>正在檢查無負載、下載和上傳時的延遲...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>正在分析瀏覽、通話和遊戲的效能...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>正在測量下載速度...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>正在驗證上傳速度...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>正在分析資料路由</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>正在測量每條路線的延遲...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>正在追蹤每一跳的封包遺失...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>正在監控傳送和接收的資料...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>正在評估回應時間...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>正在識別高延遲的路線...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>掃描完成</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>立即查看你的結果</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>掃描失敗！</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>正在獲取設定...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>正在獲取伺服器列表...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>正在根據延遲選擇最佳伺服器...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>正在開始緩衝區膨脹測試...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>正在開始下載測試...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>正在測試下載速度...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>正在開始上傳測試...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>正在測試上傳速度...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation>你想分析什麼？</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>選擇要分析的網際網路連線方面。取消勾選不需要的項，或保持全選以進行完整的網路診斷。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>驗證 DNS 解析</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>檢查你當前的 DNS 伺服器是否正常工作。它確保快速、安全地訪問遊戲伺服器。</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>DNS 解析</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>啟動遊戲時，你的裝置會立即把域名轉換為 IP 位址，讓你順暢連線到遊戲伺服器。

快速的 DNS 解析讓你在遊戲中不再延誤。

在分秒必爭的遊戲中，它對流暢體驗至關重要。</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>測量連線效能</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>檢查你的連線速度，評估影響其品質的關鍵因素，確保遊戲快速、無卡頓、流暢。</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>連線速度</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>連線速度衡量資料從你的裝置傳到遊戲伺服器的快慢。

速度越高，遊戲越流暢，你的操作能即時生效。

吞吐量檢查你的連線在激烈對局中處理大量資料的能力，讓你保持領先。</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>檢查協定延遲</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>透過測量延遲、抖動和封包遺失，評估 UDP、TCP 和 ICMP 協定下的連線穩定性和效能。</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>連線品質</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>連線品質不只是速度，還包括可靠性和一致性。

低延遲帶來更快的回應。

封包遺失檢查確保你的資料到達伺服器，防止斷線。

抖動和緩衝區膨脹測量確保連線保持穩定，讓遊戲流暢平穩。</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>分析資料路由</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>檢查你的資料路徑是否存在瓶頸，並監控網路各位置之間的連線。</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>資料路由</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>資料路由描繪資料往返遊戲伺服器的路徑，讓你的連線保持流暢、無卡頓。

MTR 等工具會追蹤這條路徑，找出可能拖慢你的瓶頸。

透過最佳化這些路線，我們減少延誤，確保遊戲流暢、回應迅速。</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>View history</source>
        <translation>查看歷史記錄</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>執行掃描</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>匯出失敗！</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>匯出完成！</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>掃描結果已儲存為 PNG。</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>連線診斷</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>掃描你的網路以發現潛在問題並分析效能。</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>匯出結果</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>尚未執行掃描</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Quorvan. Data will appear.</source>
        <translation>執行掃描，在不使用 Quorvan 的情況下分析你的連線。資料將顯示在這裡。</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>準備好開始了嗎？&lt;a href=&quot;#&quot;&gt;執行掃描&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>語音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>啟動器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模擬器</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>interface_order_%1</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>請稍候，或&lt;a href=&quot;%1&quot;&gt; 不自動登入繼續 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>正在驗證你的存取權限</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation>出了點問題！</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>無法新增此伺服器。請重試或聯絡客服。</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>封包遺失</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖動</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>次數</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation>自訂區域</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>搜尋區域</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>搜尋伺服器</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到“%1”。</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>不符合你的期望？&lt;a href=&quot;#&quot;&gt; 幫助中心 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>（推薦）</translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation>更新延遲</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation>程式</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>語音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>啟動器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模擬器</translation>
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
        <translation>多網路</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>流量整形</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>常規設定</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>幫助中心</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>個人資料</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Community servers</source>
        <translation>社群伺服器</translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>無法獲取測速設定</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>測速設定無效</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>無法獲取任何測試伺服器</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>測試伺服器沒有回應</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>無法解析測試伺服器位址</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>下載測試期間沒有傳輸資料</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>下載預測試失敗</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>上傳測試期間沒有傳輸資料</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>上傳預測試失敗</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;%1&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;%1&apos;&gt;without Quorvan.&lt;/font&gt;</source>
        <translation>看看&lt;font color=&apos;%1&apos;&gt;你的連線&lt;/font&gt;在&lt;font color=&apos;%1&apos;&gt;不使用 Quorvan 時&lt;/font&gt;表現如何。</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;%1&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;%1&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;%1&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;%1&apos;&gt;free.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;%1&apos;&gt;我們&lt;/font&gt;的&lt;font color=&apos;%1&apos;&gt;三款強大工具&lt;/font&gt;&lt;font color=&apos;%1&apos;&gt;免費&lt;/font&gt;幫你&lt;font color=&apos;%1&apos;&gt;找出&lt;/font&gt;網路問題。</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;%1&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;%1&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>不知道是什麼在&lt;font color=&apos;%1&apos;&gt;拖慢&lt;/font&gt;你的&lt;font color=&apos;%1&apos;&gt;網路？&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;%1&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;%1&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>想&lt;font color=&apos;%1&apos;&gt;瞭解你的連線&lt;/font&gt;，卻被&lt;font color=&apos;%1&apos;&gt;技術細節&lt;/font&gt;搞糊塗了？</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;%1&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>你的&lt;font color=&apos;%1&apos;&gt;網路&lt;/font&gt;套餐能&lt;font color=&apos;%1&apos;&gt;跟上你的遊戲&lt;/font&gt;嗎？</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;%1&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;%1&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>不清楚&lt;font color=&apos;%1&apos;&gt;在不同活動中&lt;/font&gt;，&lt;font color=&apos;%1&apos;&gt;是什麼在影響&lt;/font&gt;你的連線？</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;%1&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;%1&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>厭倦了&lt;font color=&apos;%1&apos;&gt;加入伺服器&lt;/font&gt;後才&lt;font color=&apos;%1&apos;&gt;發現延遲很高&lt;/font&gt;？</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;%1&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;%1&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>為了找到&lt;font color=&apos;%1&apos;&gt;最低延遲&lt;/font&gt;，把&lt;font color=&apos;%1&apos;&gt;伺服器&lt;/font&gt;一個個試一遍？</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>已最佳化</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>關閉 Windows 效能計數器</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>停用 Windows 監控以釋放 CPU 資源，提升遊戲效能。</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>如果你喜歡在遊戲時查看詳細的系統效能統計，或經常調整電腦效能，你可能更願意保持監控開啟。</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>遊戲最大效能</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>優先處理遊戲，儘量減少其他程式的影響。</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>如果你的電腦已經是一台能全開特效的猛獸，你可能察覺不到區別。不過誰說你想省電呢？</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>背景程序最低優先順序</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>降低背景服務的優先順序，為遊戲釋放更多資源。</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>如果你經常在遊戲的同時執行重負載程式（如錄製或直播），最低優先順序可能會影響這些任務的效能。</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>關閉網路節能</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>停用網路節能功能，提高連線穩定性。</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>如果你只是瀏覽網頁或看直播，省點電也不錯。但如果你的目標是贏，節能模式可能會礙事。</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>關閉 Game Bar 背景錄製</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>停用自動錄製和截圖，釋放資源並提高幀率。</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>如果你喜歡自動錄下精彩操作，不想錯過任何高光片段，你可能更願意保持此功能開啟。</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>保持所有核心活躍</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>保持所有 CPU 核心處於活動狀態，確保最大效能。</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>如果你想省電，並且玩的遊戲要求不高，可能不需要所有核心一直處於活動狀態。</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>關閉 NTFS 上次存取時間戳記</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>停用最近檔案記錄，提升磁碟效能。</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>如果你用電腦處理大量檔案，並需要訪問歷史來整理或備份，最好保持開啟。</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>關閉 SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>停用 SuperFetch，為遊戲釋放更多記憶體。</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>如果你經常在多個程式和遊戲之間快速切換，停用此功能可能會讓它們在未使用時載入得更慢。</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>關閉 Windows 檔案索引</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>停用 Windows 檔案索引，為其他活動釋放磁碟。</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>如果你經常用快速搜尋尋找電腦上的檔案，並依賴它工作，你可能更願意保持索引開啟。</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>卓越效能模式</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>啟用卓越效能電源計劃。</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>如果你在未接電源的筆記型電腦上使用，或需要降低能耗，此功能可能顯著增加耗電，影響電池續航。</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>重新啟動電腦以套用變更。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重啟</translation>
    </message>
    <message>
        <source>After restarting, you will be able to enable the in-game overlay.</source>
        <translation>重啟後，你就可以啟用遊戲內疊加層。</translation>
    </message>
    <message>
        <source>Network restart</source>
        <translation>網路重啟</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes.</source>
        <translation>為應用這些更改，你的網際網路連線將暫時重啟。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, restart</source>
        <translation>是，重啟</translation>
    </message>
    <message>
        <source>You will need to restart your computer</source>
        <translation>你需要重新啟動電腦</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>功能不可用</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>不推薦的情況：</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>已偵測到</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>已傳送封包</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>已接收封包</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>保持登入。</translation>
    </message>
    <message>
        <source>Network Reset</source>
        <translation>網路重置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重置</translation>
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
        <translation>已應用速度限制</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Quorvan</source>
        <translation>限制 Quorvan 之外連線的速度</translation>
    </message>
    <message>
        <source>Traffic shaper disabled</source>
        <translation>流量整形已停用</translation>
    </message>
    <message>
        <source>Limit your speed connections outside Quorvan.</source>
        <translation>限制 Quorvan 之外連線的速度。</translation>
    </message>
    <message>
        <source>This will not affect your route optimizations. &lt;a href=&quot;#&quot;&gt; Enable &lt;/a&gt;</source>
        <translation>這不會影響你的路線最佳化。&lt;a href=&quot;#&quot;&gt; 啟用 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Traffic Shapper is not supported in NDIS mode</source>
        <translation>NDIS 模式不支援流量整形</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;#&quot;&gt; General settings &lt;/a&gt; to use Traffic Shaper.</source>
        <translation>在&lt;a href=&quot;#&quot;&gt; 常規設定 &lt;/a&gt;中切換到 WFP 模式即可使用流量整形。</translation>
    </message>
    <message>
        <source>Download limit (MB/s)</source>
        <translation>下載限制（MB/s）</translation>
    </message>
    <message>
        <source>Upload limit (MB/s)</source>
        <translation>上傳限制（MB/s）</translation>
    </message>
    <message>
        <source>Limit only if my proxy is slow</source>
        <translation>僅在我的代理較慢時限制</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>重置設定</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>確定要重置設定嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Limits are whole MB/s up to 4095: download %1, upload %2.</source>
        <translation>限制為不超過 4095 的整數 MB/s：下載 %1，上傳 %2。</translation>
    </message>
    <message>
        <source>No speed limit applied</source>
        <translation>未套用速度限制</translation>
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
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>UsageSettingsCard</name>
    <message>
        <source>Start automatically with Windows</source>
        <translation>隨 Windows 自動啟動</translation>
    </message>
    <message>
        <source>Quorvan will start automatically with Windows</source>
        <translation>Quorvan 將隨 Windows 自動啟動</translation>
    </message>
    <message>
        <source>Activate when starting Quorvan</source>
        <translation>啟動 Quorvan 時啟用</translation>
    </message>
    <message>
        <source>Quorvan will be activated automatically when started</source>
        <translation>Quorvan 啟動時將自動啟用</translation>
    </message>
    <message>
        <source>Minimize Quorvan to tray on close</source>
        <translation>關閉時將 Quorvan 最小化到系統匣</translation>
    </message>
    <message>
        <source>When I click close, Quorvan will be running in the background in the tray</source>
        <translation>點選關閉時，Quorvan 將在系統匣中於背景執行</translation>
    </message>
    <message>
        <source>Display a notification when an application is connected via Quorvan</source>
        <translation>應用程式透過 Quorvan 連線時顯示通知</translation>
    </message>
    <message>
        <source>When an application, which has an active route in Quorvan, is started, a notification will be displayed via Windows</source>
        <translation>當在 Quorvan 中有活動路線的應用程式啟動時，將透過 Windows 顯示通知</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>熱鍵</translation>
    </message>
    <message>
        <source>Decreases response time between keyboard keys through operating system settings.</source>
        <translation>透過作業系統設定縮短鍵盤按鍵之間的回應時間。</translation>
    </message>
    <message>
        <source>Shortcut to stop all connections</source>
        <translation>停止所有連線的快捷鍵</translation>
    </message>
    <message>
        <source>When pressing the hotkeys, active game connections that are in the foreground will be instantly interrupted</source>
        <translation>按下熱鍵時，前景遊戲的活動連線將立即中斷</translation>
    </message>
    <message>
        <source>Usage settings</source>
        <translation>使用設定</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>恢復預設</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>介面語言</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>視窗大小</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>硬體資料監控</translation>
    </message>
    <message>
        <source>Tracks your system&apos;s CPU, GPU and RAM performance in real-time. If disabled, you won&apos;t be able to use the overlay feature.</source>
        <translation>即時追蹤系統 CPU、GPU 和記憶體的效能。如果停用，將無法使用疊加層功能。</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>除非頻寬有限，否則我們不建議只使用一條路線。&lt;b&gt;你的遊戲體驗可能會受影響&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Quorvan cannot capture games: it found no folder of your own for its capture socket (%1). Set XDG_RUNTIME_DIR to a private folder of yours before starting Quorvan, then enable the proxy again.</source>
        <translation>Quorvan 無法截取遊戲的流量：找不到你自己的私人資料夾來存放它的通訊端（%1）。請在啟動 Quorvan 之前將 XDG_RUNTIME_DIR 設為你自己的私人資料夾，然後重新啟用代理。</translation>
    </message>
</context>
</TS>
