<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutQuorvan</name>
    <message>
        <source>Games Added in the Last Month</source>
        <translation>지난달 추가된 게임</translation>
    </message>
    <message>
        <source>Total Games Supported</source>
        <translation>지원 게임 수</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>이번 주 총 연결 수</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>서버 수</translation>
    </message>
    <message>
        <source>About Quorvan</source>
        <translation>Quorvan 정보</translation>
    </message>
</context>
<context>
    <name>AccountDetailsCard</name>
    <message>
        <source>Account details</source>
        <translation>계정 정보</translation>
    </message>
    <message>
        <source>Benefit Provider</source>
        <translation>혜택 제공자</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>구독</translation>
    </message>
    <message>
        <source>Account status</source>
        <translation>계정 상태</translation>
    </message>
    <message>
        <source>Unlimited Access</source>
        <translation>무제한 이용</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>허용 목록이 업데이트되었습니다!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>%1개 %2이(가) 허용 목록에 추가되었습니다.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>앱 추가</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>중요한 앱은 건드리지 않습니다</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>실행 중인 프로세스</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>파일 찾아보기</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>활성 프로세스에서 선택</translation>
    </message>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>.exe 파일을 선택하거나 여기로 끌어다 놓으세요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>허용 목록에 추가</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>로컬 경로 우선 사용</translation>
    </message>
    <message>
        <source>Quorvan will give preference to routes from your location</source>
        <translation>Quorvan이 현재 위치에서 출발하는 경로를 우선합니다</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>IPv6 경로 우선</translation>
    </message>
    <message>
        <source>Quorvan will give preference to IPv6 routes</source>
        <translation>Quorvan이 IPv6 경로를 우선합니다</translation>
    </message>
    <message>
        <source>Download from Quorvan CDN</source>
        <translation>Quorvan CDN에서 다운로드</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>특정 게임 서버 사용</translation>
    </message>
    <message>
        <source>Tandora® routes</source>
        <translation>Tandora® 경로</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>TCP 경로</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>UDP 경로</translation>
    </message>
</context>
<context>
    <name>AffiliateLink</name>
    <message>
        <source>My affiliate link</source>
        <translation>내 제휴 링크</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>링크가 클립보드에 복사되었습니다</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US West</source>
        <translation>미국 서부</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>북부 캘리포니아 / us-west-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>US East</source>
        <translation>미국 동부</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>북부 버지니아 / us-east-1</translation>
    </message>
    <message>
        <source>Europe West</source>
        <translation>유럽 서부</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>아일랜드 / eu-west-1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>EU</translation>
    </message>
    <message>
        <source>Europe Central</source>
        <translation>유럽 중부</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>프랑크푸르트 / eu-central-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE</source>
        <translation>아시아 태평양 북동부</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>도쿄 / ap-northeast-1</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>AS</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>남아메리카</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>아프리카</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>케이프타운 / af-south-1</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>중동</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>바레인 / me-south-1</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>ME</translation>
    </message>
    <message>
        <source>Asia Pacific S</source>
        <translation>아시아 태평양 남부</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>뭄바이 / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE</source>
        <translation>아시아 태평양 동남부</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>시드니 / ap-southeast-2</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Could not open URL %1 in your browser.</source>
        <translation>브라우저에서 URL %1을(를) 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Cannot create a private folder for the update in %1</source>
        <translation>%1에 업데이트용 개인 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>업데이트 실패</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>앱 목록 오류</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <source>&lt;b&gt;Enter the arena!&lt;/b&gt;</source>
        <translation>&lt;b&gt;아레나에 입장하세요!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show your skills in the &lt;b&gt;1st &lt;/b&gt; national &lt;b&gt;tournament&lt;/b&gt; &lt;br&gt; and &lt;b&gt;compete for cash prizes.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvan Champs:&lt;/b&gt; where champions connect!</source>
        <translation>&lt;b&gt;제1회 &lt;/b&gt; 전국 &lt;b&gt;토너먼트&lt;/b&gt;에서 실력을 보여주고 &lt;br&gt; &lt;b&gt;상금을 놓고 겨루세요.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvan Champs:&lt;/b&gt; 챔피언들이 연결되는 곳!</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>추천</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>추천</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>이 게임은 %1 서버 선택을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>automatic</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>자동</translation>
    </message>
    <message>
        <source>manual</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>수동</translation>
    </message>
    <message>
        <source>community</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>커뮤니티</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>커뮤니티 서버</translation>
    </message>
</context>
<context>
    <name>ComboBoxLocale</name>
    <message>
        <source>Language changed</source>
        <translation>언어가 변경되었습니다</translation>
    </message>
</context>
<context>
    <name>ComboBoxWindowSize</name>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>최대 (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>최소 (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>창 크기가 변경되었습니다</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>TCP 프로토콜</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>UDP 프로토콜</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>연결형 프로토콜로, 다양한 기능과 함께 신뢰할 수 있는 통신을 제공합니다.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>비연결형 실시간 전송 프로토콜로, 통신은 더 빠르지만 신뢰성은 낮습니다.</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>Community Servers</source>
        <translation>커뮤니티 서버</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>어드벤처</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>아케이드</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>배틀로얄</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>카드</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>협동</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>격투</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>핵 앤 슬래시</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>호러</translation>
    </message>
    <message>
        <source>MMORPG</source>
        <translation>MMORPG</translation>
    </message>
    <message>
        <source>Moba</source>
        <translation>MOBA</translation>
    </message>
    <message>
        <source>Racing</source>
        <translation>레이싱</translation>
    </message>
    <message>
        <source>RPG</source>
        <translation>RPG</translation>
    </message>
    <message>
        <source>RTS</source>
        <translation>RTS</translation>
    </message>
    <message>
        <source>Sandbox</source>
        <translation>샌드박스</translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation>슈팅</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>시뮬레이션</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>소울라이크</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>스포츠</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>전략</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>서바이벌</translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation>타워 디펜스</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>TCG</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>턴제</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>이용 방법</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>둘러보고 플레이하기</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Quorvan optimization, ensuring better network performance for private games.</source>
        <translation>무료 Quorvan 최적화로 최고의 커뮤니티 서버에서 플레이하고 비공개 게임에서 더 나은 네트워크 성능을 누리세요.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>최신순</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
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
        <translation>결과 없음</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>검색어나 필터와 일치하는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>다른 옵션을 둘러보세요. &lt;a href=&quot;#&quot;&gt;모든 게임 보기&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Official website</source>
        <translation>공식 웹사이트</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>서버 최적화</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>연결로 이동</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>ConnectionBook</name>
    <message>
        <source>Connection not optimized</source>
        <translation>연결이 최적화되지 않음</translation>
    </message>
    <message>
        <source>Your game&apos;s Quorvan server could not be reached, so its connection was not optimized. Quorvan tries again with the game&apos;s next connection; if this goes on, check your internet connection.</source>
        <translation>게임의 Quorvan 서버에 연결할 수 없어 해당 연결이 최적화되지 않았습니다. Quorvan은 게임의 다음 연결에서 다시 시도합니다. 문제가 계속되면 인터넷 연결을 확인하세요.</translation>
    </message>
</context>
<context>
    <name>ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1ms</translation>
    </message>
    <message>
        <source>%1 connection details</source>
        <translation>%1 연결 상세 정보</translation>
    </message>
    <message>
        <source>General Status</source>
        <translation>전체 상태</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>Quorvan 서버</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>게임 서버</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>지속 시간</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>프로토콜 / 포트</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>핑</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>최고 핑</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>최저 핑</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>마지막 핑</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>평균 핑</translation>
    </message>
    <message>
        <source>Data Connection</source>
        <translation>데이터 연결</translation>
    </message>
    <message>
        <source>Bytes Sent</source>
        <translation>보낸 바이트</translation>
    </message>
    <message>
        <source>Bytes Received</source>
        <translation>받은 바이트</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>패킷 손실</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>지터</translation>
    </message>
    <message>
        <source>Ping graph</source>
        <translation>핑 그래프</translation>
    </message>
    <message>
        <source>Route Details</source>
        <translation>경로 상세 정보</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>연결</translation>
    </message>
</context>
<context>
    <name>ConnectionsClosed</name>
    <message>
        <source>Application</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>Quorvan 서버</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>게임 서버</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>프로토콜</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>보냄</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>받음</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>핑</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>상세 정보</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1ms</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>멀티 인터넷 사용 중</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>여러 연결을 동시에 사용해 애플리케이션을 최적화하고 세션이 끊기지 않도록 합니다.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>연결 상세 정보</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No active connections</source>
        <translation>활성 연결 없음</translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>최적화하면 성능이 좋아집니다. 데이터가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>도움이 필요하세요? &lt;a href=&quot;#&quot;&gt; 튜토리얼 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>어디의 핑을 확인할까요?</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don’t need, or keep all selected to check all available servers.</source>
        <translation>분석할 게임과 서버를 선택하세요. 필요 없는 항목은 선택 해제하거나, 모두 선택한 채로 두면 사용 가능한 모든 서버를 확인합니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>사용 가능한 서버 지역 %1곳</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>게임 변경</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>서버 지역</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>서버 위치</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>핑을 측정할 수 없습니다</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>서버 문제이거나 일시적인 오류일 수 있습니다. 나중에 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15분</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30분</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation>서버 프로토콜</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>자동(권장)</translation>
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
        <translation>프록시 다시 시작 중</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>예외 지우기</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>설정 초기화</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> 이 예외들을 지우시겠습니까? </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>설정을 초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>창 크기</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>키 선택</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>컴퓨터를 다시 시작해야 합니다</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>기능을 사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation>네트워크 분석기 알아보기</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>알아보기</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>스캐너</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>실시간</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>핑 확인</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>이게 뭔가요?</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>게이트웨이: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>게이트웨이를 찾을 수 없음: %1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>급증 감지(%1ms)</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>패킷 손실 감지</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>DNS 확인 시간 초과</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>호스트 %1 조회 실패: %2</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Network Analyzer</source>
        <translation>네트워크 분석기</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>인터넷</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>이용 방법</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>스캐너</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>실시간 모니터링</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>게임 핑</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>결과 내보내기</translation>
    </message>
    <message>
        <source>The diagnostics server %1 accepted the connection but did not answer. Make sure that %1 is a diagnostics server and that it runs, then start again.</source>
        <translation>진단 서버 %1이(가) 연결을 받았지만 응답하지 않았습니다. %1이(가) 진단 서버이고 실행 중인지 확인한 다음 다시 시작하세요.</translation>
    </message>
    <message>
        <source>The diagnostics server %1 did not answer. Make sure that the address is right and that the server runs, then start again.</source>
        <translation>진단 서버 %1이(가) 응답하지 않았습니다. 주소가 맞는지, 서버가 실행 중인지 확인한 다음 다시 시작하세요.</translation>
    </message>
    <message>
        <source>The address of the diagnostics server %1 was not found. Make sure that the address is right.</source>
        <translation>진단 서버 %1의 주소를 찾을 수 없습니다. 주소가 맞는지 확인하세요.</translation>
    </message>
    <message>
        <source>The diagnostics server %1 closed the connection without answering.</source>
        <translation>진단 서버 %1이(가) 응답 없이 연결을 닫았습니다.</translation>
    </message>
    <message>
        <source>The diagnostics server %1 cannot be reached (%2). Make sure that the address is right and that the server runs, then start again.</source>
        <translation>진단 서버 %1에 연결할 수 없습니다(%2). 주소가 맞는지, 서버가 실행 중인지 확인한 다음 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Connecting to the diagnostics server %1:%2 was cancelled.</source>
        <translation>진단 서버 %1:%2 연결이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The connection to the diagnostics server was lost (%1). The log is no longer sent to it.</source>
        <translation>진단 서버와의 연결이 끊어졌습니다(%1). 로그는 더 이상 전송되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>모니터링 시작됨</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>모니터링 중지됨</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>목적지</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Game route diagram</source>
        <translation>게임 경로 다이어그램</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>다이어그램 새로 고침</translation>
    </message>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>다이어그램이 업데이트되었습니다.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>다이어그램을 업데이트하지 못했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>멀티 인터넷 사용 중</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>여러 연결을 동시에 사용해 애플리케이션을 최적화하고 세션이 끊기지 않도록 합니다.</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>예상 핑(%1)</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>예상 핑</translation>
    </message>
</context>
<context>
    <name>DiagramShape</name>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>목적지</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>Quorvan 서버</translation>
    </message>
</context>
<context>
    <name>DiscordModal</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>See tutorial</source>
        <translation>튜토리얼 보기</translation>
    </message>
    <message>
        <source>AI Route Optimization</source>
        <translation>AI 경로 최적화</translation>
    </message>
    <message>
        <source>Always have the best connection routes by automatically prioritizing the fastest paths between you and the game server. Ensure lower ping and greater stability.</source>
        <translation>나와 게임 서버 사이의 가장 빠른 경로를 자동으로 우선해 항상 최적의 연결 경로를 사용합니다. 더 낮은 핑과 더 높은 안정성을 보장합니다.</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>커뮤니티 서버</translation>
    </message>
    <message>
        <source>Play on community-created private servers, using optimized routes between you and the game server.</source>
        <translation>나와 게임 서버 사이의 최적화된 경로로 커뮤니티가 만든 비공개 서버에서 플레이하세요.</translation>
    </message>
    <message>
        <source>FPS
Boost</source>
        <translation>FPS
부스트</translation>
    </message>
    <message>
        <source>With smart adjustments, FPS Boost tweaks advanced system settings and frees up resources to prioritize game performance, helping your PC deliver more than you expect.</source>
        <translation>FPS 부스트는 똑똑한 조정으로 고급 시스템 설정을 바꾸고 리소스를 확보해 게임 성능을 우선하므로, PC가 기대 이상의 성능을 냅니다.</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>네트워크 분석기</translation>
    </message>
    <message>
        <source>Scan your network to detect problems and perform a performance analysis, view ping of multiple game servers by region, monitor the connection to the server in real time, tracking latency, jitter and packet loss.</source>
        <translation>네트워크를 스캔해 문제를 찾고 성능을 분석하며, 지역별로 여러 게임 서버의 핑을 확인하고, 서버 연결을 실시간으로 모니터링해 지연 시간, 지터, 패킷 손실을 추적합니다.</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>멀티 인터넷</translation>
    </message>
    <message>
        <source>Do you have more than one internet connection? Multi Internet identifies the best available network  to prevent drops and fluctuations. Ensure maximum stability for your gameplay to flow without interruptions!</source>
        <translation>인터넷 연결이 두 개 이상인가요? 멀티 인터넷은 사용 가능한 최적의 네트워크를 찾아  끊김과 변동을 막습니다. 게임이 끊김 없이 이어지도록 최고의 안정성을 보장하세요!</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>트래픽 셰이퍼</translation>
    </message>
    <message>
        <source>Traffic Shaper ensures that your network is focused on optimized applications by limiting bandwidth usage for other activities. You can even add exceptions to keep important applications outside of the configured limits.</source>
        <translation>트래픽 셰이퍼는 다른 활동의 대역폭 사용을 제한해 네트워크가 최적화된 애플리케이션에 집중하도록 합니다. 중요한 애플리케이션은 예외로 추가해 설정한 제한에서 제외할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Ready to boost your experience?</source>
        <translation>더 나은 경험을 시작할 준비가 되셨나요?</translation>
    </message>
    <message>
        <source>You&apos;re here thanks to our official partnership with Discord. With Quorvan you have:</source>
        <translation>Discord와의 공식 파트너십 덕분에 여기까지 오셨습니다. Quorvan과 함께라면:</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>시스템 DNS 서버를 확인할 수 없습니다</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>로컬 네트워크</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>로컬 DNS 서버</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>DNS 확인이 작동하지 않습니다. DNS 설정을 확인하세요</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>플레이</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>불러오는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>예외 추가</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>속도 제한에서 제외할 앱 선택</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>App.exe 추가</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>추가된 예외 없음</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>속도 제한에서 제외할 앱을 추가하세요. 데이터가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>제한 없이 다운로드하고 싶나요? &lt;a href=&quot;#&quot;&gt; 앱 추가 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>로컬</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>예외 지우기</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>모든 예외를 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Conclude</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>&lt;u&gt;Skip&lt;/u&gt;</source>
        <translation>&lt;u&gt;건너뛰기&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue later&lt;/u&gt;</source>
        <translation>&lt;u&gt;나중에 계속&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>게임을 설정하는 방법을 알아보세요.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>튜토리얼 건너뛰기</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>경로 설정 시뮬레이션입니다. 튜토리얼을 마친 뒤 안내에 따라 게임을 설정하세요.</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Manage your optimized connections</source>
        <translation>최적화된 연결 관리</translation>
    </message>
    <message>
        <source>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</source>
        <translation>최적화된 각 게임의 연결 설정에 빠르게 접근하세요. 애플리케이션을 추가하거나 제거하고 최적화를 켜거나 끌 수 있습니다.</translation>
    </message>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>최적화할 게임이나 앱을 선택하세요</translation>
    </message>
    <message>
        <source>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</source>
        <translation>연결을 추가하면 라이브러리로 이동합니다. 검색이나 필터를 사용해 최적화할 애플리케이션을 빠르게 찾으세요.</translation>
    </message>
    <message>
        <source>Select a region or server</source>
        <translation>지역 또는 서버 선택</translation>
    </message>
    <message>
        <source>This rule defines the Quorvan routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</source>
        <translation>이 규칙은 나와 게임 서버 사이에 사용할 Quorvan 경로를 정합니다. 자동 모드(권장)와 수동 모드 중에서 선택하세요.</translation>
    </message>
    <message>
        <source>Select a route</source>
        <translation>경로 선택</translation>
    </message>
    <message>
        <source>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</source>
        <translation>자동 모드에서는 지역만 선택하면 최적의 서버를 찾아 드립니다. 수동 모드에서는 먼저 지역을 고른 다음 서버를 선택합니다. 선택을 돕기 위해 각 서버의 핑이 표시됩니다.</translation>
    </message>
    <message>
        <source>What are advanced settings?</source>
        <translation>고급 설정이란?</translation>
    </message>
    <message>
        <source>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</source>
        <translation>네트워크에 익숙한 사용자에게 권장하는 옵션으로, 국가별 경로 우선순위 조정, IPv6 지원 사용, 프로토콜 구성으로 연결을 맞춤 설정할 수 있습니다. 그 밖에는 기본 설정으로도 최적의 성능을 얻을 수 있습니다.</translation>
    </message>
    <message>
        <source>Update Quorvan routes if needed</source>
        <translation>필요하면 Quorvan 경로 업데이트</translation>
    </message>
    <message>
        <source>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</source>
        <translation>여기서 모든 경로를 다시 업데이트할 수 있습니다. 로그인 후 수행한 분석과 불러오기 과정이 다시 진행됩니다.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>최적화 준비 완료</translation>
    </message>
    <message>
        <source>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</source>
        <translation>애플리케이션과 경로를 선택한 뒤 &quot;경로 적용&quot;을 클릭해 연결을 최적화하세요. 이제 게임을 시작하고 즐기기만 하면 됩니다!</translation>
    </message>
    <message>
        <source>If you want to stop optimization</source>
        <translation>최적화를 중지하려면</translation>
    </message>
    <message>
        <source>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</source>
        <translation>이 버튼이나 홈과 연결 화면의 연결 카드로 언제든지 연결을 끌 수 있습니다. 끄면 게임 서버와의 연결이 인터넷 서비스 제공업체의 기본 설정으로 돌아갑니다.</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>경로 설정 방법 알아보기</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>단계별로 시작</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>아직 튜토리얼을 마치지 않았습니다</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue tutorial&lt;/u&gt;</source>
        <translation>&lt;u&gt;튜토리얼 계속&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>%1의 파일이 %2바이트보다 큽니다</translation>
    </message>
    <message>
        <source>The download of %1 did not finish within %2 s</source>
        <translation>%1 다운로드가 %2초 안에 끝나지 않았습니다</translation>
    </message>
    <message>
        <source>Network error %1: %2</source>
        <translation>네트워크 오류 %1: %2</translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>EEE(Energy Efficient Ethernet)는 데이터 활동이 적을 때 전력 소비를 줄이지만 성능에 영향을 줍니다. 지금 EEE를 끄려면 네트워크 어댑터를 다시 시작해야 하며 인터넷 연결이 끊어집니다.</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>EEE를 끄고 지금 네트워크 어댑터를 다시 시작할까요?</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Tutorial Game</source>
        <translation>튜토리얼 게임</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>모든 지역</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>아프리카</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>아시아</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>북아메리카</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>남아메리카</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>유럽</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>오세아니아</translation>
    </message>
    <message>
        <source>Choose a region or server</source>
        <translation>지역 또는 서버를 선택하세요</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>먼저 지역 또는 서버를 선택하세요.</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>경로가 적용되었습니다!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>게임을 시작하고 안정적인 연결을 즐기세요.</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>설정이 초기화되었습니다.</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>경로가 해제되었습니다.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>설정 초기화</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>경로 적용</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>최고의 성능을 위해 게임 서버와 가장 가까운 대륙이나 지역을 선택하세요.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>연결 및 하드웨어 성능 데이터 표시</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>게임 오버레이를 켜면 게임 중 화면에 실시간 핑과 하드웨어 성능 통계가 바로 표시됩니다. 게임을 벗어나지 않고 연결 속도와 시스템 사용량을 확인하세요.</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>최적화 설정을 끕니다. 연결이 끊길 수 있습니다.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>커뮤니티</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Server Unavailable</source>
        <translation>서버를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>서버를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>로그인 리디렉션</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>다시 최적화</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>모든 경로 다시 최적화</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>모든 경로를 다시 최적화할까요? 몇 초 정도 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>예, 다시 최적화</translation>
    </message>
    <message>
        <source>Server unavaliable</source>
        <translation>서버를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Select another server to improve gameplay</source>
        <translation>게임 플레이를 개선하려면 다른 서버를 선택하세요</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>기대와 다른가요? &lt;a href=&quot;#&quot;&gt; 고객센터 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>아직 게임 경로가 없습니다</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>게임 플레이를 개선할 경로를 선택하세요. 다이어그램이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>도움이 필요하세요? &lt;a href=&quot;#&quot;&gt; 튜토리얼 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>경로가 최적화되었습니다.</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>앱 설정 초기화</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>이 애플리케이션의 경로 설정을 초기화하고 적용된 경로와 고급 구성을 모두 지웁니다.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>계속하시겠습니까? </translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>예, 초기화</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>IPv6 경로</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>IPv4 경로</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>GameRequestModel</name>
    <message>
        <source>Process</source>
        <translation>프로세스</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>감지됨</translation>
    </message>
    <message>
        <source>Packets sent</source>
        <translation>보낸 패킷</translation>
    </message>
    <message>
        <source>Packets received</source>
        <translation>받은 패킷</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>게임 요청</translation>
    </message>
    <message>
        <source>Search for a game, category or theme</source>
        <translation>게임, 카테고리 또는 테마 검색</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>결과 없음</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>원하는 게임을 찾지 못했나요? &lt;a href=&quot;#&quot;&gt; 게임 요청 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>%1 끄기</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>결과 %1개</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>게임 검색</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>결과 없음</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>&quot;%1&quot;을(를) 찾을 수 없습니다. 지금은 이 게임의 핑을 측정할 수 없을 수 있습니다.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>핑을 측정할 수 없습니다</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>서버 문제이거나 일시적인 오류일 수 있습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>모든 프로그램</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>음성</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>런처</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>스트리밍</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>에뮬레이터</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>General Settings</source>
        <translation>일반 설정</translation>
    </message>
    <message>
        <source>Settings restored!</source>
        <translation>설정이 복원되었습니다!</translation>
    </message>
    <message>
        <source>Usage settings have been restored to default.</source>
        <translation>사용 설정이 기본값으로 복원되었습니다.</translation>
    </message>
    <message>
        <source>Route settings have been restored to default.</source>
        <translation>경로 설정이 기본값으로 복원되었습니다.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>네트워크 설정 초기화</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>변경 사항을 적용하기 위해 인터넷 연결이 잠시 다시 시작됩니다. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>예, 초기화</translation>
    </message>
    <message>
        <source>usage</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>route</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Restore %1 settings</source>
        <translation>%1 설정 복원</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the %1 settings?</source>
        <translation>%1 설정을 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes, restore</source>
        <translation>예, 복원</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsController</name>
    <message>
        <source>Cannot modify startup</source>
        <translation>시작 프로그램을 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>패킷 리디렉션 방식을 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>Beta - WFP 드라이버를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>Legacy - NDIS 드라이버를 사용할 수 없습니다</translation>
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
        <translation>사용률</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>고객센터</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>도움이 필요하세요? 아래 채널에서 지원을 받으세요.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>지원팀과 대화</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>커뮤니티 참여</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>고객센터</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>튜토리얼</translation>
    </message>
    <message>
        <source>Discover tutorials to enhance your gaming experience.</source>
        <translation>게임 경험을 높여 줄 튜토리얼을 찾아보세요.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>전담 지원팀에서 필요한 도움을 받으세요.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Discord 서버에 참여해 게임 커뮤니티의 실시간 지원과 도움을 받으세요.</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>이동</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation>이전 핑 결과</translation>
    </message>
    <message>
        <source>Last result </source>
        <translation>마지막 결과 </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>일반 설정으로 이동</translation>
    </message>
    <message>
        <source>Latest added games</source>
        <translation>최근 추가된 게임</translation>
    </message>
</context>
<context>
    <name>HotKey</name>
    <message>
        <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
        <translation>단축키 {%1, %2}를 다시 지정하지 못했습니다, GLE=%3</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>단축키 오류</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>Claim</source>
        <translation>받기</translation>
    </message>
    <message>
        <source>You have received a </source>
        <translation>받은 아이템: </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>희귀 아이템!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>이(가) 게임에서 함께합니다!</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>열어서 확인하기</translation>
    </message>
</context>
<context>
    <name>InterfaceCard</name>
    <message>
        <source>Provider:</source>
        <translation>제공업체:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>인터페이스 IPv4:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>IPv6만 지원</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>공인 IPv4:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>공인 IPv6:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>IPv4만 지원</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>네트워크 우선순위가 설정되었습니다!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>선택한 대로 연결 우선순위가 지정되었습니다. 멀티 인터넷이 사용 중입니다.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>네트워크 우선순위를 설정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>설정을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>네트워크 우선순위 순서 설정</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>제공업체:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>인터페이스 IPv4:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>IPv6만 지원</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>공인 IPv4:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>공인 IPv6:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>IPv4만 지원</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>변경 사항 저장</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>각 네트워크의 우선순위를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>지난 세션 데이터</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>연결 평가</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>지속 시간</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>최저 핑</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>평균 핑</translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation>평균 지터</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>패킷 손실</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1ms</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>아직 연결이 없습니다</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>지난 세션의 데이터를 확인하고 품질을 평가하세요.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>최적화할 준비가 되셨나요? &lt;a href=&quot;#&quot;&gt; 연결 추가 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LoadingRect</name>
    <message>
        <source>Looking for updates... </source>
        <translation>업데이트 확인 중... </translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>북아메리카</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>남아메리카</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>유럽</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>아시아</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>아프리카</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>오세아니아</translation>
    </message>
    <message>
        <source>The route analysis failed: optimization was not started</source>
        <translation>경로 분석에 실패해 최적화가 시작되지 않았습니다</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>경로 분석 중</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>모든 지역</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>북아메리카</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>남아메리카</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>유럽</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>아시아</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>아프리카</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>오세아니아</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>남극</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation>AI 기반</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>게임 최적화</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>플랫폼</translation>
    </message>
    <message>
        <source>Play on the best route</source>
        <translation>최적의 경로로 플레이하세요</translation>
    </message>
    <message>
        <source>picked for every match, live</source>
        <translation>매 경기 실시간으로 선택</translation>
    </message>
    <message>
        <source>MULTI-ROUTE TECHNOLOGY</source>
        <translation>멀티 경로 기술</translation>
    </message>
    <message>
        <source>-38%</source>
        <translation>-38%</translation>
    </message>
    <message>
        <source>average ping on long routes</source>
        <translation>장거리 경로의 평균 핑</translation>
    </message>
    <message>
        <source>2 million</source>
        <translation>200만</translation>
    </message>
    <message>
        <source>game sessions routed every month</source>
        <translation>매월 우리 경로를 거친 게임 세션</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>더 낮은 핑</translation>
    </message>
    <message>
        <source>Stable routes</source>
        <translation>안정적인 경로</translation>
    </message>
    <message>
        <source>Fewer losses</source>
        <translation>패킷 손실 감소</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>하드웨어 정보를 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>로그인 중</translation>
    </message>
    <message>
        <source>Loading apps</source>
        <translation>앱 불러오는 중</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>구성 불러오는 중</translation>
    </message>
    <message>
        <source>Authentication server changed. Please re-enter email and password.</source>
        <translation>인증 서버가 변경되었습니다. 이메일과 비밀번호를 다시 입력하세요.</translation>
    </message>
    <message>
        <source>Cannot wait for the browser on port %1</source>
        <translation>포트 %1에서 브라우저를 기다릴 수 없습니다</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Quorvan app</source>
        <translation>인증되었습니다. 이 페이지를 닫고 Quorvan 앱으로 돌아가세요</translation>
    </message>
    <message>
        <source>Cannot sign in: the secure connection to the sign-in service failed. The server that answered could not prove that it is the sign-in service; another program may be using its address. Try again later.</source>
        <translation>로그인할 수 없습니다: 로그인 서비스와의 보안 연결에 실패했습니다. 응답한 서버가 로그인 서비스임을 증명하지 못했습니다. 다른 프로그램이 해당 주소를 사용 중일 수 있습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Cannot sign in: the sign-in service cannot be reached. Check your internet connection and try again.</source>
        <translation>로그인할 수 없습니다: 로그인 서비스에 연결할 수 없습니다. 인터넷 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Cannot sign in: the sign-in service did not answer. Try again later.</source>
        <translation>로그인할 수 없습니다: 로그인 서비스가 응답하지 않았습니다. 나중에 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Invalid email or password</source>
        <translation>이메일 또는 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Please sign in on %1 to activate your account</source>
        <translation>계정을 활성화하려면 %1에서 로그인하세요</translation>
    </message>
    <message>
        <source>Please confirm your email</source>
        <translation>이메일을 인증하세요</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test</source>
        <translation>이 비공개 베타 테스트에 참여할 수 없습니다</translation>
    </message>
    <message>
        <source>Internal error: </source>
        <translation>내부 오류: </translation>
    </message>
    <message>
        <source>Unknown error: </source>
        <translation>알 수 없는 오류: </translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>이메일을 입력해야 합니다</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>올바른 이메일을 입력하세요</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>이메일 입력</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>비밀번호를 입력해야 합니다</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>로그인 상태 유지</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>비밀번호를 잊으셨나요?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your Discord login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Discord 로그인 확인이 필요합니다!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Quorvan portal</source>
        <translation>Quorvan 포털로 이동</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>또는</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>Discord로 계속</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>계정이 없으신가요?</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>가입하기</translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Registered Logs</source>
        <translation>기록된 로그</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>시간 | 이벤트</translation>
    </message>
    <message>
        <source>Server removed</source>
        <translation>서버가 제거되었습니다</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Checking for Updates...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Network connections of proxied application will be closed.</source>
        <translation>프록시를 거치는 애플리케이션의 네트워크 연결이 닫힙니다.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>계속할까요?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Reset network configuration</source>
        <translation>네트워크 구성 초기화</translation>
    </message>
    <message>
        <source>This account just logged in on a different device</source>
        <translation>이 계정이 방금 다른 기기에서 로그인했습니다</translation>
    </message>
    <message>
        <source>You can log in to only one device at a time with the same account.</source>
        <translation>같은 계정으로는 한 번에 한 기기에서만 로그인할 수 있습니다.</translation>
    </message>
    <message>
        <source>Each person should sign in with an account of their own.</source>
        <translation>각자 자신의 계정으로 로그인해야 합니다.</translation>
    </message>
    <message>
        <source>See more here</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>확인, 닫기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>연결 규칙이 업데이트되었습니다</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>아시아와 오세아니아의 네트워크 지역을 업데이트했습니다.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>오세아니아가 추가되면서 기존 규칙을 업데이트해야 할 수 있습니다. 현재 아시아를 사용하는 연결 규칙이 있습니다. 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>오세아니아로 변경</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>아시아 유지</translation>
    </message>
    <message>
        <source>Reset is in progress, please wait</source>
        <translation>초기화 중입니다. 잠시 기다려 주세요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Network configuration has been reset. Restart the computer to complete the process.</source>
        <translation>네트워크 구성이 초기화되었습니다. 완료하려면 컴퓨터를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>잠시 기다리거나 &lt;a href=&quot;%1&quot;&gt; 자동 로그인 없이 계속하세요 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>새 메시지가 있습니다</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>새 %2 %1개</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>사용 가능한 모든 방법으로 네트워크를 탐색하지 못했습니다</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <source>Quorvan may work improperly. Please contact the support.</source>
        <translation>Quorvan이 제대로 작동하지 않을 수 있습니다. 지원팀에 문의하세요.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>저장되지 않은 변경 사항</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>설정이 저장되지 않았습니다. 정말 나가시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>예, 나가겠습니다</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>당신의 </translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>게임</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> 경험</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>최적화</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>&lt;b&gt;AI로 최적화된 기술&lt;/b&gt;이 안정적인 연결을 보장합니다.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>이제 당신의
연결을</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>다음 단계로!</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>&lt;b&gt;2000개가 넘는 타이틀&lt;/b&gt;을 &lt;br&gt;높은 &lt;b&gt;품질&lt;/b&gt;과 빠른&lt;br&gt;연결 &lt;b&gt;속도&lt;/b&gt;로 온라인에서 즐기세요.</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>게임 &lt;b&gt;경험&lt;/b&gt;을 높이기 위해&lt;br&gt; 왜 저희를 선택하셨나요?</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>낮은 FPS, 끊기는 게임 플레이</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>서버 경로를 최적화할 수 없음</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>시스템이 성능을 떨어뜨림</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>높은 핑, 느린 반응</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>지연 시간이 가장 낮은 서버를 고르기 어려움</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>불안정하거나 변동이 심한 연결</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>계정 만들기</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation>나중에 볼게요</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>알겠습니다!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>ModalOverlay</name>
    <message>
        <source>Apply in-game overlay</source>
        <translation>게임 오버레이 적용</translation>
    </message>
    <message>
        <source>To apply in-game overlay, this option in FPS boost must be disabled.</source>
        <translation>게임 오버레이를 적용하려면 FPS 부스트에서 이 옵션을 꺼야 합니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Take me there</source>
        <translation>이동하기</translation>
    </message>
    <message>
        <source>&quot;Turn off Windows performance counters” is currently enabled</source>
        <translation>&quot;Windows 성능 카운터 끄기”가 현재 켜져 있습니다</translation>
    </message>
    <message>
        <source>The in-game overlay is not available on this system.</source>
        <translation>이 시스템에서는 게임 오버레이를 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>The Quorvan proxy is currently disabled</source>
        <translation>Quorvan 프록시가 현재 꺼져 있습니다</translation>
    </message>
    <message>
        <source>To optimize this connection, the Quorvan proxy must be enabled.</source>
        <translation>이 연결을 최적화하려면 Quorvan 프록시를 켜야 합니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>켜고 경로 적용</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>경로가 적용되었습니다!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>게임을 시작하고 안정적인 연결을 즐기세요.</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>먼저 지역 또는 서버를 선택하세요.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>경로 적용</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server Unavaliable</source>
        <translation>서버를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Choose another server to continue optmizing the %1</source>
        <translation>%1 최적화를 계속하려면 다른 서버를 선택하세요</translation>
    </message>
    <message>
        <source>Choose a region or a server</source>
        <translation>지역 또는 서버를 선택하세요</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>차이점은 무엇인가요?</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>커뮤니티</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>자세히 알아보기 </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>테스트 서버로 가는 경로가 없습니다</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Multi Internet</source>
        <translation>멀티 인터넷</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>네트워크를 새로 고쳤습니다</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>멀티 인터넷에 사용할 수 있는 모든 네트워크를 표시했습니다.</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>여러 연결을 동시에 사용해 애플리케이션을 최적화하고 세션이 끊기지 않도록 하세요.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>네트워크 새로 고침</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>새로 사용할 수 있는 네트워크가 있는지 확인합니다.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Multi internet is not supported in “Legacy - NDIS</source>
        <translation>멀티 인터넷은 “Legacy - NDIS에서 지원되지 않습니다</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>연결 확인 중</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>클릭해 멀티 인터넷 켜기</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>몇 초면 끝납니다... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>여러 연결을 동시에 사용합니다. 인터넷 제공업체가 둘 이상인 사용자에게 적합합니다.</translation>
    </message>
    <message>
        <source>Switch to “Beta - WFP” in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; (General settings) to use Multi Internet.</source>
        <translation>멀티 인터넷을 사용하려면 &lt;a href=&quot;settings&quot;&gt;패킷 리디렉션 방식&lt;/a&gt;(일반 설정)에서 “Beta - WFP”로 전환하세요.</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>주의:</translation>
    </message>
    <message>
        <source>To ensure connection stability, you need at least two active internet services selected.</source>
        <translation>연결 안정성을 위해 활성 인터넷 서비스를 두 개 이상 선택해야 합니다.</translation>
    </message>
    <message>
        <source>You can also select only the specific network interfaces that you want to use.</source>
        <translation>사용할 특정 네트워크 인터페이스만 선택할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Using a single internet service will not provide improved stability.</source>
        <translation>인터넷 서비스를 하나만 사용하면 안정성이 향상되지 않습니다.</translation>
    </message>
    <message>
        <source>All selected network interfaces will consume data.</source>
        <translation>선택한 모든 네트워크 인터페이스에서 데이터가 사용됩니다.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>이 기능은 시스템에서 차단되어 있습니다</translation>
    </message>
    <message>
        <source>Quorvan couldn&apos;t access the system resources needed to run it.</source>
        <translation>Quorvan이 이 기능을 실행하는 데 필요한 시스템 리소스에 접근하지 못했습니다.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>원인이 궁금하신가요? &lt;a href=&apos;#&apos;&gt;가능한 해결 방법 보기&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>네트워크 우선순위가 변경되었습니다</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation>변경 사항을 적용하기 위해 인터넷 연결이 잠시 끊깁니다.</translation>
    </message>
    <message>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>지금 적용하지 않으면 다음에 PC를 다시 시작할 때 설정이 적용됩니다.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>나중에 할게요</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>예, 연결 다시 시작</translation>
    </message>
    <message>
        <source>Network priority set!</source>
        <translation>네트워크 우선순위가 설정되었습니다!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>선택한 대로 연결 우선순위가 지정되었습니다. 멀티 인터넷이 사용 중입니다.</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>이 기능을 사용할 수 없는 이유는?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Quorvan from running it.</source>
        <translation>시스템의 무언가가 Quorvan의 실행을 막고 있습니다.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>가능한 원인:</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>설치 중 관리자 권한 없음</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>드라이버 설치 오류, 재설치 필요</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>최근 Windows 업데이트</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>지원되지 않는 드라이버</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>시도해 볼 방법:</translation>
    </message>
    <message>
        <source>Run Quorvan as administrator and try again</source>
        <translation>Quorvan을 관리자 권한으로 실행한 뒤 다시 시도</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>PC를 다시 시작한 뒤 다시 시도</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Quorvan installation</source>
        <translation>Quorvan을 제거하고 새로 설치</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>오류가 계속되면</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>지원팀에 문의하세요</translation>
    </message>
</context>
<context>
    <name>MyDataCard</name>
    <message>
        <source>My data</source>
        <translation>내 데이터</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>인터넷 제공업체</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>국가</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Quorvan ON</source>
        <translation>Quorvan 켜짐</translation>
    </message>
    <message>
        <source>Quorvan OFF</source>
        <translation>Quorvan 꺼짐</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>결과 없음</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>원하는 게임을 찾지 못했나요? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; 게임 요청 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>(경로:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>인터넷 제공업체가 요청 수를 제한해 %1(으)로 네트워크를 찾을 수 없었습니다.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>방식을 %1(으)로 바꾸고 다시 시도할까요?</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>최신 소식</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>모든 게시물 보기</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>확인해 보세요!</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>새 메시지가 있습니다</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>새 %2 %1개</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>message</source>
        <translation>메시지</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>최적화할 준비가 되셨나요?</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>게임이나 앱을 추가해 최적의 연결 경로를 확보하세요.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>OverlayHud</name>
    <message>
        <source>%1 ms</source>
        <translation>%1ms</translation>
    </message>
    <message>
        <source>—— ms</source>
        <translation>—— ms</translation>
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
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation>PC 부스트</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>시스템 조정</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>RAM 정리</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>시스템 성능 향상</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>고성능</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
</context>
<context>
    <name>PingComponent</name>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>지역 핑 테스트 실패</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>지역 핑 테스트 완료</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>선택한 게임 지역의 핑을 찾는 중</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>네트워크 문제이거나 일시적인 오류일 수 있습니다.</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>지역 핑 결과를 확인하세요.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>몇 초면 끝납니다...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>결과 보기</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>핑 테스트 다시 하기</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>View history</source>
        <translation>기록 보기</translation>
    </message>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>게임 핑 확인</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>선택한 지역을 기준으로 여러 게임 서버의 핑을 확인하세요.</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>핑을 확인할 게임 선택</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>마지막 결과</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>최고의 서버</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>최악의 서버</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>서버 지역(A-Z)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>서버 지역(Z-A)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>최고 핑</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>최저 핑</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>평균 핑</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1ms</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>서버 응답 없음</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>이 지역에서는 서버와 통신할 수 없습니다</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>아직 확인한 핑이 없습니다</translation>
    </message>
    <message>
        <source>Verify the game’s latency without Quorvan. Data will appear here.</source>
        <translation>Quorvan 없이 게임의 지연 시간을 확인하세요. 데이터가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>성능을 테스트해 볼까요? &lt;a href=&quot;#&quot;&gt;핑을 확인할 게임 선택&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Bad</source>
        <translation>나쁨</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>좋음</translation>
    </message>
    <message>
        <source>Rate your connection</source>
        <translation>연결 평가하기</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>선택한 이유를 알려 주세요! 의견이 큰 도움이 됩니다!</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>댓글 삭제</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>댓글 추가</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> 로그아웃하시겠습니까? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ProxyRun</name>
    <message>
        <source>Proxy error</source>
        <translation>프록시 오류</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>사용할 수 있는 패킷 리디렉션 방식이 없습니다</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>프록시 시작 중</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>프록시 중지 중</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>패킷 리디렉션 변경 중</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>%1(으)로</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>프록시가 비활성 상태입니다</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Quorvan driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>방화벽이 Quorvan 드라이버를 차단하는 것 같습니다. 문제를 해결하기 위해 패킷 리디렉션 방식을 변경합니다.</translation>
    </message>
    <message>
        <source>Firewall blocked Quorvan.</source>
        <translation>방화벽이 Quorvan을 차단했습니다.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Quorvan to exceptions. If error persist contact our support.</source>
        <translation>방화벽을 끄거나 Quorvan을 예외에 추가하세요. 오류가 계속되면 지원팀에 문의하세요.</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>비밀번호 재설정</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>받으신 비밀번호는 임시 비밀번호입니다. 지금 재설정해 주세요.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>비밀번호 조건:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>8자 이상</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>숫자 1개 이상</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>기호 1개 이상</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>소문자 1개 이상</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>대문자 1개 이상</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;문제가 발생했습니다!&lt;/b&gt; 다시 시도하고, 문제가 계속되면 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>확인 후 로그인</translation>
    </message>
    <message>
        <source>Looking for updates... </source>
        <translation>업데이트 확인 중... </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>프록시 규칙 파일 확인</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Settings file damaged</source>
        <translation>설정 파일 손상됨</translation>
    </message>
    <message>
        <source>Quorvan&apos;s settings file was damaged and could not be read. It was kept as:
%1

Quorvan now starts with fresh settings: sign in again and choose your settings anew.</source>
        <translation>Quorvan 설정 파일이 손상되어 읽을 수 없었습니다. 다음 위치에 보관했습니다:
%1

Quorvan이 이제 새 설정으로 시작합니다. 다시 로그인하고 설정을 새로 선택하세요.</translation>
    </message>
    <message>
        <source>Quorvan cannot start</source>
        <translation>Quorvan을 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Quorvan cannot open its settings file:
%1

Make sure that the disk is not full and that you may read and write that folder, then start Quorvan again.</source>
        <translation>Quorvan이 설정 파일을 열 수 없습니다:
%1

디스크가 가득 차지 않았는지, 해당 폴더를 읽고 쓸 수 있는지 확인한 다음 Quorvan을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Quorvan cannot write its settings file:
%1

Quorvan works, but your sign-in and the changes you make are not kept when it closes. Make sure that the disk is not full and that you may write to that file and its folder, then start Quorvan again.</source>
        <translation>Quorvan이 설정 파일에 쓸 수 없습니다:
%1

Quorvan은 작동하지만 로그인과 변경 사항이 종료 후에 유지되지 않습니다. 디스크가 가득 차지 않았는지, 해당 파일과 폴더에 쓸 수 있는지 확인한 다음 Quorvan을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Cannot read the rule file &quot;%1&quot;: it does not exist, is a folder, is larger than 16 MiB or may not be read.</source>
        <translation>규칙 파일 "%1"을(를) 읽을 수 없습니다: 파일이 없거나, 폴더이거나, 16MiB보다 크거나, 읽을 권한이 없습니다.</translation>
    </message>
</context>
<context>
    <name>QuorvanApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>실행 중: %1(%2)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Network connections of proxied applications will be closed.</source>
        <translation>프록시를 거치는 애플리케이션의 네트워크 연결이 닫힙니다.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>계속할까요?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Your session has expired, please sign in again.</source>
        <translation>세션이 만료되었습니다. 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>프록시 중지 중</translation>
    </message>
    <message>
        <source>Closing Quorvan</source>
        <translation>Quorvan 종료 중</translation>
    </message>
    <message>
        <source>Windows Update Settings</source>
        <translation>Windows 업데이트 설정</translation>
    </message>
    <message>
        <source>Delivery Optimization for Windows Updates using Peer-to-Peer mechanism may break a game connection. This mechanism will be disabled. Only Microsoft&apos;s servers will be used instead.</source>
        <translation>P2P 방식의 Windows 업데이트 전송 최적화는 게임 연결을 끊을 수 있습니다. 이 기능을 끄고 Microsoft 서버만 사용합니다.</translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>설정을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Quorvan cannot write its settings file:
%1

Changes made from now on are not kept. Make sure that the disk is not full and that you may write to that file and its folder.</source>
        <translation>Quorvan이 설정 파일에 쓸 수 없습니다:
%1

지금부터의 변경 사항은 유지되지 않습니다. 디스크가 가득 차지 않았는지, 해당 파일과 폴더에 쓸 수 있는지 확인하세요.</translation>
    </message>
</context>
<context>
    <name>QuorvanToolTip</name>
    <message>
        <source>New</source>
        <translation>신규</translation>
    </message>
</context>
<context>
    <name>Quorvan_ConfigLine</name>
    <message>
        <source>Select a key</source>
        <translation>키 선택</translation>
    </message>
</context>
<context>
    <name>Quorvan_Page</name>
    <message>
        <source>New</source>
        <translation>신규</translation>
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
        <translation>사용 중</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>이 기능을 사용할 수 없는 이유는?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Quorvan from running it.</source>
        <translation>시스템의 무언가가 Quorvan의 실행을 막고 있습니다.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>가능한 원인:</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>관리자 권한 없음</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>최근 Windows 업데이트</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>백신, 방화벽 또는 기타 보안 소프트웨어가 접근을 차단함</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>시도해 볼 방법:</translation>
    </message>
    <message>
        <source>Run Quorvan as administrator</source>
        <translation>Quorvan을 관리자 권한으로 실행</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>PC 다시 시작</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>백신과 방화벽 설정 확인</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Allow list updated!</source>
        <translation>허용 목록이 업데이트되었습니다!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>%1이(가) 제거되었습니다.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>이 기능은 시스템에서 차단되어 있습니다</translation>
    </message>
    <message>
        <source>Quorvan couldn&apos;t access the system resources needed to run it.</source>
        <translation>Quorvan이 이 기능을 실행하는 데 필요한 시스템 리소스에 접근하지 못했습니다.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>원인이 궁금하신가요? &lt;a href=&apos;#&apos;&gt;가능한 해결 방법 보기&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>허용 목록</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>이 앱은 정리하지 않음</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>앱 추가</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>추가된 예외 없음</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>중요한 앱은 건드리지 않습니다</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>특정 앱은 정리하지 않으시겠어요? &lt;a href=&apos;#&apos;&gt;앱 추가&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>로컬</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>RAM cleaner</source>
        <translation>RAM 정리</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>불필요한 메모리를 정리해 시스템 성능을 높이세요.&lt;br&gt;오래 사용했거나 여러 앱을 실행 중일 때 유용합니다.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>정리 필요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>정리</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>사용됨</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>여유</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>총 %1 GB</translation>
    </message>
    <message>
        <source>Memory cleaned successfully</source>
        <translation>메모리를 정리했습니다</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>이제 RAM %1 GB가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>메모리를 정리하지 못했습니다</translation>
    </message>
    <message>
        <source>No process memory could be freed.</source>
        <translation>해제할 수 있는 프로세스 메모리가 없습니다.</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation>서버 모니터링</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>연결의 핑 변화를 실시간으로 확인하세요.</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>IP 주소 </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>로그 보기</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>모든 지표</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>지터</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>지연 시간</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>패킷 손실</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15분</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation>ms | 초</translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation>모니터링 꺼짐</translation>
    </message>
    <message>
        <source>Measure your connection without Quorvan. Data will appear.</source>
        <translation>Quorvan 없이 연결을 측정하세요. 데이터가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>서버 핑 추적을 볼까요? &lt;a href=&quot;#&quot;&gt; 켜기&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>서버 추가</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP(기본)</translation>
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
        <translation>호스트 또는 서버 IP 입력</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>오류!</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>이미 모니터링 중인 호스트입니다.</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>다른 호스트나 IP 주소를 입력하세요. &lt;a href=&quot;#&quot;&gt;다시 시도&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Not a valid host name or IP address.</source>
        <translation>올바른 호스트 이름이나 IP 주소가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>Select a route for %1</source>
        <translation>%1 경로 선택</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>자동 서버 선택</translation>
    </message>
    <message>
        <source>Quorvan dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Quorvan이 게임 지역(전 세계 또는 대륙)을 기준으로 가장 효율적인 경로를 동적으로 선택해 연결을 최적화합니다.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>게임 서버 위치를 몰라도 지연 시간을 줄이고 안정성을 높일 수 있습니다.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>수동 서버 선택</translation>
    </message>
    <message>
        <source>You select the Quorvan server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>게임 서버와 가장 가까운 Quorvan 서버를 직접 선택해 연결을 최적화하고 지연 시간을 줄일 수 있습니다.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>지연 시간을 줄이고 안정성을 높이거나, 가까운 서버를 선택해 특정 지역을 강제로 사용할 때 적합합니다.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>커뮤니티 서버 선택</translation>
    </message>
    <message>
        <source>Quorvan dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Quorvan이 커뮤니티 서버 지역을 기준으로 가장 효율적인 경로를 동적으로 선택해 연결을 최적화합니다.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>커뮤니티 서버에 연결할 때 지연 시간을 줄이고 안정성을 높입니다.</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>언제 사용하나요?</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>플레이할 지역을 선택하면 가장 가까운 서버를 찾아 드립니다.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>플레이할 서버와 가까운 저희 서버 중 하나를 선택하세요.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>목록의 커뮤니티 서버 중 연결할 서버를 선택하세요.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>차이점은 무엇인가요?</translation>
    </message>
    <message>
        <source>This %1 does not have automatic choice.</source>
        <translation>이 %1에는 자동 선택이 없습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Quorvan server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;주의.&lt;/b&gt; 수동 선택 시 안정성을 보장하고 지연 시간을 줄이려면 게임 서버와 가장 가까운 Quorvan 서버를 선택해야 합니다. 그렇지 않으면 서비스 효율이 떨어질 수 있습니다.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>커뮤니티</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>자세히 알아보기 </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
</context>
<context>
    <name>RequestGamePage</name>
    <message>
        <source>Request a new game or program</source>
        <translation>새 게임 또는 프로그램 요청</translation>
    </message>
    <message>
        <source>Request Game</source>
        <translation>게임 요청</translation>
    </message>
    <message>
        <source>Monitor network activities to create a new game/program request</source>
        <translation>네트워크 활동을 모니터링해 새 게임/프로그램 요청을 만드세요</translation>
    </message>
    <message>
        <source>Official application name</source>
        <translation>공식 애플리케이션 이름</translation>
    </message>
    <message>
        <source>Unofficial server</source>
        <translation>비공식 서버</translation>
    </message>
    <message>
        <source>Unofficial Server Name</source>
        <translation>비공식 서버 이름</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Save request</source>
        <translation>요청 저장</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Metrics:</source>
        <translation>지표:</translation>
    </message>
    <message>
        <source>Network analyzer</source>
        <translation>네트워크 분석기</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>연결 진단</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>마지막 결과</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>기록의 결과</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>인터넷 제공업체</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>사용자 위치</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>웹 브라우징</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>음성 통화</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>4K 동영상 스트리밍</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>화상 회의</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>저지연 게임</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>활동</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>네트워크 사용량이 많을 때도 다양한 활동에서 연결이 어떻게 작동하는지 보여 줍니다.</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>다운로드: &gt; 2 Mb/s | 업로드: &gt; 100 Kb/s | 지연 시간: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>다운로드: &gt; 100 Kb/s | 업로드: &gt; 100 Kb/s | 지연 시간(95번째 백분위수): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>4K 동영상 스트리밍</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>다운로드: &gt; 25 Mb/s | 지연 시간(95번째 백분위수): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>다운로드: &gt; 10 Mb/s | 업로드: &gt; 5 Mb/s | 지연 시간(95번째 백분위수): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>다운로드: &gt; 10 Mb/s | 업로드: &gt; 3 Mb/s | 지연 시간(95번째 백분위수): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>이상적인 조건</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>부하 조건</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>지연 시간</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>데이터가 기기와 서버 사이를 오가는 데 걸리는 시간을 보여 줍니다. 지연 시간이 낮을수록 연결 반응이 빠릅니다.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>부하 없음</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>부하 중(다운로드)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>부하 중(업로드)</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1ms</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>버퍼블로트</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>트래픽이 많을 때 연결이 어떻게 대처하는지 보여 줍니다. 지연 시간 증가가 적을수록 안정적입니다.</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>지연 시간 증가 &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>지연 시간 증가 &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>지연 시간 증가 &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>지연 시간 증가 &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>지연 시간 증가 &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>지연 시간 증가 &gt;= 400 ms</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>파일을 다운로드하거나 동영상을 스트리밍할 때처럼 인터넷에서 데이터를 받는 속도입니다. 속도가 빠를수록 온라인 콘텐츠에 더 빨리 접근할 수 있습니다.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>파일을 업로드하거나 라이브 방송을 할 때처럼 인터넷으로 데이터를 보내는 속도입니다. 업로드 속도가 빠를수록 업로드가 빨라집니다.</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>사용한 데이터:</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>평균 핑:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>지터:</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>UDP (User Datagram Protocol)</source>
        <translation>UDP(User Datagram Protocol)</translation>
    </message>
    <message>
        <source>UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It&apos;s great for activities that need speed and can handle small losses, like online gaming and live streaming.</source>
        <translation>UDP는 각 조각이 제대로 도착했는지 확인하지 않고 데이터를 빠르게 보내는 프로토콜입니다. 온라인 게임이나 라이브 스트리밍처럼 속도가 중요하고 약간의 손실은 괜찮은 활동에 적합합니다.</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>TCP (Transmission Control Protocol)</source>
        <translation>TCP(Transmission Control Protocol)</translation>
    </message>
    <message>
        <source>TCP ensures all data arrives safely and in the correct order. It&apos;s more reliable but a bit slower than UDP, making it perfect for activities like web browsing or downloading files.</source>
        <translation>TCP는 모든 데이터가 안전하게 올바른 순서로 도착하도록 보장합니다. UDP보다 신뢰성은 높지만 조금 느려서 웹 브라우징이나 파일 다운로드 같은 활동에 적합합니다.</translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>ICMP (Internet Control Message Protocol)</source>
        <translation>ICMP(Internet Control Message Protocol)</translation>
    </message>
    <message>
        <source>ICMP is a protocol used to check the status of the network, like when you &apos;ping&apos; to test your connection. It&apos;s not used to transmit data like UDP and TCP but helps diagnose network issues.</source>
        <translation>ICMP는 &apos;ping&apos;으로 연결을 테스트할 때처럼 네트워크 상태를 확인하는 데 쓰는 프로토콜입니다. UDP나 TCP처럼 데이터를 전송하지는 않지만 네트워크 문제를 진단하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>프로토콜</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>지터</translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation>평균 지연 시간</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>패킷</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>보내고 받은 패킷 수입니다.</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>패킷 손실</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>시간 초과</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>MTR 통계</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>라우팅</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>연결이 서버에 도달하기까지 거치는 단계를 보여 줍니다. 도중에 속도 저하나 데이터 손실이 있는지 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>지연 시간(핑이라고도 함)은 데이터가 기기에서 서버까지 갔다가 돌아오는 데 걸리는 시간입니다. 지연 시간이 낮을수록 반응이 빠릅니다.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>손실</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>보냄</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>받음</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>최저</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>마지막</translation>
    </message>
    <message>
        <source>DNS server status</source>
        <translation>DNS 서버 상태</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>DNS는 접속하는 웹사이트 주소를 변환합니다. 여기서 DNS 서버가 얼마나 빠르게 응답하는지, 제대로 그리고 빠르게 작동하는지 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>평균 응답</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>응답 없음</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>가장 느림</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>가장 빠름</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>%1 ms</source>
        <translation>%1ms</translation>
    </message>
    <message>
        <source>Quorvan server</source>
        <translation>Quorvan 서버</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>프로토콜</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>지속 시간</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>보냄</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>받음</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>지터</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>평균 핑</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>최저 핑</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>최고 핑</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>마지막 핑</translation>
    </message>
</context>
<context>
    <name>RouteSettingsCard</name>
    <message>
        <source>Real-time optimization</source>
        <translation>실시간 최적화</translation>
    </message>
    <message>
        <source>Calculates in real time which are the best routes for your connection. Ensures that the best route is being used</source>
        <translation>연결에 가장 좋은 경로를 실시간으로 계산합니다. 항상 최적의 경로를 사용하도록 보장합니다</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>스마트 최적화</translation>
    </message>
    <message>
        <source>Analyze only the routes that can be efficient for your connection</source>
        <translation>연결에 효율적일 수 있는 경로만 분석합니다</translation>
    </message>
    <message>
        <source>Enable high priority QoS</source>
        <translation>높은 우선순위 QoS 사용</translation>
    </message>
    <message>
        <source>By activating QoS, applications that are using Quorvan will have better performance due to traffic control</source>
        <translation>QoS를 켜면 트래픽 제어를 통해 Quorvan을 사용하는 애플리케이션의 성능이 좋아집니다</translation>
    </message>
    <message>
        <source>Allow dual routes</source>
        <translation>이중 경로 허용</translation>
    </message>
    <message>
        <source>Allows the sending of packets with the destination server, in two simultaneous routes, optimizing the delivery of information</source>
        <translation>목적지 서버로 두 경로를 통해 동시에 패킷을 보내 정보 전달을 최적화합니다</translation>
    </message>
    <message>
        <source>Enable high UDP ports</source>
        <translation>높은 UDP 포트 사용</translation>
    </message>
    <message>
        <source>Use high UDP ports, useful in NAT/Firewall environments</source>
        <translation>높은 UDP 포트를 사용합니다. NAT/방화벽 환경에서 유용합니다</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>자동(권장)</translation>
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
        <translation>경로 설정</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Accuracy in route optimization</source>
        <translation>경로 최적화 정확도</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Protocols for routes analysis</source>
        <translation>경로 분석 프로토콜</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>네트워크 프로토콜</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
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
        <translation>IP 버전</translation>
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
        <translation>패킷 리디렉션 방식</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>Windows 네트워크 설정</translation>
    </message>
    <message>
        <source>This option resets Network Shell and IPConfig settings back to default.</source>
        <translation>이 옵션은 Network Shell 및 IPConfig 설정을 기본값으로 초기화합니다.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>네트워크 설정 초기화</translation>
    </message>
</context>
<context>
    <name>RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation>손실</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>연결됨</translation>
    </message>
</context>
<context>
    <name>ScannerCard</name>
    <message>
        <source>Requirement</source>
        <translation>요구 사항</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;자세히 알아보기&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Export result</source>
        <translation>결과 내보내기</translation>
    </message>
    <message>
        <source>Share on social media.</source>
        <translation>소셜 미디어에 공유하세요.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>자랑하세요!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>통계가 훌륭한가요?</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>뽐내 보세요!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>연결 문제가 있나요?</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>친구에게 알려 주세요!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>게임 플레이가 불안정한가요?</translation>
    </message>
    <message>
        <source>Optimize with Quorvan!</source>
        <translation>Quorvan으로 최적화하세요!</translation>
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
        <translation>프로토콜</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>라우팅</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>이전 스캐너 결과</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>결과 보기</translation>
    </message>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>DNS 확인 검증 중</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>DNS 서버 응답 시간 확인 중...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>평균 DNS 확인 속도 측정 중...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>서버 위치 평가 중...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>프로토콜 지연 시간 확인 중</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>데이터 전송을 평가하기 위해 지터 측정 중...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>프로토콜별 평균 지연 시간 확인 중...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>패킷 전송률 추적 중...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>연결의 패킷 손실 측정 중...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>연결 성능 측정 중</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>버퍼블로트 측정 중 ...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>부하 없음, 다운로드, 업로드 시 지연 시간 확인 중...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>브라우징, 통화, 게임 성능 분석 중...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>다운로드 속도 측정 중...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>업로드 속도 확인 중...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>데이터 라우팅 분석 중</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>각 경로의 지연 시간 측정 중...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>각 홉의 패킷 손실 추적 중...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>보내고 받은 데이터 모니터링 중...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>응답 시간 평가 중...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>지연 시간이 높은 경로 찾는 중...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>스캔 완료</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>지금 결과를 확인하세요</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>스캔 실패!</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>구성 가져오는 중...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>서버 목록 가져오는 중...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>핑을 기준으로 최적의 서버 선택 중...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>버퍼블로트 테스트 시작 중...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>다운로드 테스트 시작 중...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>다운로드 속도 테스트 중...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>업로드 테스트 시작 중...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>업로드 속도 테스트 중...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation>무엇을 분석할까요?</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>인터넷 연결에서 분석할 항목을 선택하세요. 필요 없는 항목은 선택 해제하거나, 모두 선택해 전체 네트워크 진단을 진행하세요.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>DNS 확인 검증</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>현재 DNS 서버가 작동하는지 확인합니다. 게임 서버에 빠르고 안전하게 접근할 수 있게 해 줍니다.</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>DNS 확인</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>게임을 시작하면 기기가 도메인 이름을 즉시 IP 주소로 바꿔 게임 서버에 매끄럽게 연결해 줍니다.

빠른 DNS 확인 덕분에 지연 없이 게임을 계속할 수 있습니다.

1초가 중요한 매끄러운 게임 경험에 꼭 필요합니다.</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>연결 성능 측정</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>연결 속도를 확인하고 품질에 영향을 주는 핵심 요소를 평가해 빠르고 렉 없는 매끄러운 게임 플레이를 보장하세요.</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>연결 속도</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>연결 속도는 데이터가 기기에서 게임 서버까지 얼마나 빠르게 이동하는지 측정합니다.

속도가 빠를수록 게임 플레이가 매끄럽고 조작이 실시간으로 반영됩니다.

처리량은 치열한 경기 중 많은 양의 데이터를 연결이 얼마나 잘 처리하는지 확인해 앞서 나가게 해 줍니다.</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>프로토콜 지연 시간 확인</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>지연 시간, 지터, 패킷 손실을 측정해 UDP, TCP, ICMP 프로토콜에서 연결 안정성과 성능을 평가합니다.</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>연결 품질</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>연결 품질은 속도만이 아니라 신뢰성과 일관성도 중요합니다.

낮은 핑은 더 빠른 반응으로 이어집니다.

패킷 손실 검사는 데이터가 서버에 도달하도록 해 연결 끊김을 막습니다.

지터와 버퍼블로트 측정은 연결을 안정적으로 유지해 게임 플레이를 매끄럽고 꾸준하게 합니다.</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>데이터 라우팅 분석</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>데이터 경로의 병목 지점을 살펴보세요. 네트워크 위치 간 연결도 모니터링합니다.</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>데이터 라우팅</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>데이터 라우팅은 데이터가 게임 서버를 오가는 경로를 보여 주어 연결을 매끄럽고 렉 없이 유지합니다.

MTR 같은 도구가 이 경로를 추적해 속도를 떨어뜨릴 수 있는 병목 지점을 찾아냅니다.

이 경로를 최적화해 지연을 줄이고 매끄럽고 반응성 좋은 게임 플레이를 보장합니다.</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>View history</source>
        <translation>기록 보기</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>스캐너 실행</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>내보내기 실패!</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>내보내기 완료!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>스캐너 결과를 PNG로 저장했습니다.</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>연결 진단</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>네트워크를 스캔해 잠재적인 문제를 찾고 성능을 분석하세요.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>결과 내보내기</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>아직 스캐너를 실행하지 않았습니다</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Quorvan. Data will appear.</source>
        <translation>스캐너를 실행해 Quorvan 없이 연결을 분석하세요. 데이터가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>시작할 준비가 되셨나요? &lt;a href=&quot;#&quot;&gt;스캐너 실행&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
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
        <translation>게임</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>음성</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>런처</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>스트리밍</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>에뮬레이터</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>interface_order_%1</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>잠시 기다리거나 &lt;a href=&quot;%1&quot;&gt; 자동 로그인 없이 계속하세요 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>접근 권한 인증 중</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation>문제가 발생했습니다!</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>이 서버를 추가할 수 없습니다. 다시 시도하거나 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1ms</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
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
        <translation>핑</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>최저</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>패킷 손실</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>비율</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>지터</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>급증</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>횟수</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation>사용자 지정 지역</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>지역</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>지역 검색</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>서버 검색</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>결과 없음</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>기대와 다른가요? &lt;a href=&quot;#&quot;&gt; 고객센터 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(권장)</translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation>핑 업데이트</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1ms</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>음성</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>런처</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>스트리밍</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>에뮬레이터</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>커뮤니티 서버</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>네트워크 분석기</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>PC 부스트</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>멀티 인터넷</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>트래픽 셰이퍼</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>일반 설정</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>고객센터</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Community servers</source>
        <translation>커뮤니티 서버</translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>속도 테스트 구성을 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>잘못된 속도 테스트 구성</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>테스트 서버를 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>테스트 서버가 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>테스트 서버 주소를 확인할 수 없습니다</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>다운로드 테스트 중 전송된 데이터가 없습니다</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>다운로드 사전 테스트에 실패했습니다</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>업로드 테스트 중 전송된 데이터가 없습니다</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>업로드 사전 테스트에 실패했습니다</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;%1&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;%1&apos;&gt;without Quorvan.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;%1&apos;&gt;Quorvan 없이&lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;내 연결이 &lt;/font&gt; 어떤 성능을 내는지 확인하세요.</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;%1&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;%1&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;%1&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;%1&apos;&gt;free.&lt;/font&gt;</source>
        <translation>계속 진행해 &lt;font color=&apos;%1&apos;&gt;세 가지 강력한 도구&lt;/font&gt;로 &lt;font color=&apos;%1&apos;&gt;무료로&lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;찾아 드릴 수 있는 &lt;/font&gt; 문제를 &lt;font color=&apos;%1&apos;&gt;알아보세요.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;%1&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;%1&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>무엇이 &lt;font color=&apos;%1&apos;&gt;인터넷&lt;/font&gt;을 &lt;font color=&apos;%1&apos;&gt;느리게&lt;/font&gt; 하는지 모르시겠나요?</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;%1&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;%1&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>&lt;font color=&apos;%1&apos;&gt;연결을 이해하려다 &lt;/font&gt;&lt;font color=&apos;%1&apos;&gt;기술적인 세부 사항&lt;/font&gt;에서 길을 잃으셨나요?</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;%1&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>&lt;font color=&apos;%1&apos;&gt;인터넷 &lt;/font&gt; 요금제가 &lt;font color=&apos;%1&apos;&gt;게임을 따라갈 수 있나요&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;%1&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;%1&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>&lt;font color=&apos;%1&apos;&gt;다양한 활동에서 &lt;/font&gt; 연결에 &lt;font color=&apos;%1&apos;&gt;무엇이 영향을 주는지&lt;/font&gt; 모르시겠나요?</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;%1&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;%1&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>&lt;font color=&apos;%1&apos;&gt;서버에 접속했다가 &lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;나중에야 핑이 높다는 걸 알게 되는 게&lt;/font&gt; 지겨우신가요?</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;%1&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;%1&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>&lt;font color=&apos;%1&apos;&gt;최고의 핑&lt;/font&gt;을 찾으려고 &lt;font color=&apos;%1&apos;&gt;여러 서버&lt;/font&gt;를 전전하시나요?</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>최적화됨</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>Windows 성능 카운터 끄기</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Windows 모니터링을 꺼서 CPU 리소스를 확보하고 게임 성능을 높입니다.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>게임 중 자세한 시스템 성능 통계를 보거나 PC 성능을 자주 조정한다면 모니터링을 켜 두는 편이 좋을 수 있습니다.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>게임 최대 성능</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>게임 처리를 우선해 다른 프로그램의 영향을 최소화합니다.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>이미 모든 게임을 울트라 옵션으로 돌리는 괴물 같은 PC라면 차이를 느끼지 못할 수도 있습니다. 하지만 누가 전기를 아끼고 싶다고 했나요?</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>백그라운드 프로세스 최소 우선순위</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>백그라운드 서비스의 우선순위를 낮춰 게임에 더 많은 리소스를 확보합니다.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>게임과 함께 녹화나 방송 같은 무거운 프로그램을 자주 사용한다면, 최소 우선순위로 인해 해당 작업의 성능이 떨어질 수 있습니다.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>네트워크 절전 끄기</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>네트워크 절전 기능을 꺼서 연결 안정성을 높입니다.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>웹 서핑이나 방송 시청만 한다면 전력을 조금 아끼는 것도 좋습니다. 하지만 목표가 승리라면 절전 모드가 방해가 될 수 있습니다.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>Game Bar 백그라운드 녹화 끄기</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>자동 녹화와 캡처를 꺼서 리소스를 확보하고 FPS를 높입니다.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>멋진 플레이를 자동으로 녹화하고 멋진 클립을 하나도 놓치고 싶지 않다면 이 기능을 켜 두는 편이 좋을 수 있습니다.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>모든 코어 활성 유지</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>최대 성능을 위해 모든 CPU 코어를 활성 상태로 유지합니다.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>전력을 아끼려 하고 가벼운 게임을 한다면 모든 코어가 항상 활성 상태일 필요는 없을 수 있습니다.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>NTFS 마지막 액세스 시간 기록 끄기</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>최근 파일 기록을 꺼서 디스크 성능을 높입니다.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>업무에서 많은 파일을 다루고 정리나 백업에 액세스 기록이 필요하다면 켜 두는 편이 좋습니다.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>SuperFetch 끄기</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>SuperFetch를 꺼서 게임에 더 많은 RAM을 확보합니다.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>여러 프로그램과 게임을 자주 빠르게 전환한다면, 이 기능을 끄면 사용하지 않던 프로그램이 더 느리게 열릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>Windows 파일 색인 끄기</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Windows 파일 색인을 꺼서 다른 작업에 디스크를 확보합니다.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>PC에서 빠른 검색으로 파일을 자주 찾고 업무나 생산성에 의존한다면 색인을 켜 두는 편이 좋을 수 있습니다.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>최고의 성능 모드</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>최고의 성능 전원 관리 옵션을 켭니다.</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>노트북을 전원 없이 사용하거나 에너지 소비를 줄여야 한다면, 이 기능은 전력 사용량을 크게 늘려 배터리 수명에 영향을 줄 수 있습니다.</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>변경 사항을 적용하려면 컴퓨터를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>After restarting, you will be able to enable the in-game overlay.</source>
        <translation>다시 시작한 후 게임 오버레이를 켤 수 있습니다.</translation>
    </message>
    <message>
        <source>Network restart</source>
        <translation>네트워크 다시 시작</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes.</source>
        <translation>변경 사항을 적용하기 위해 인터넷 연결이 잠시 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes, restart</source>
        <translation>예, 다시 시작</translation>
    </message>
    <message>
        <source>You will need to restart your computer</source>
        <translation>컴퓨터를 다시 시작해야 합니다</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>기능을 사용할 수 없음</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>이런 경우에는 권장하지 않음...</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>프로세스</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>감지됨</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>보낸 패킷</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>받은 패킷</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>로그인 상태 유지.</translation>
    </message>
    <message>
        <source>Network Reset</source>
        <translation>네트워크 초기화</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>예, 초기화</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <source>Traffic Shaper</source>
        <translation>트래픽 셰이퍼</translation>
    </message>
    <message>
        <source>Speed limit applied</source>
        <translation>속도 제한 적용됨</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Quorvan</source>
        <translation>Quorvan 외부 연결의 속도를 제한합니다</translation>
    </message>
    <message>
        <source>Traffic shaper disabled</source>
        <translation>트래픽 셰이퍼 꺼짐</translation>
    </message>
    <message>
        <source>Limit your speed connections outside Quorvan.</source>
        <translation>Quorvan 외부 연결의 속도를 제한하세요.</translation>
    </message>
    <message>
        <source>This will not affect your route optimizations. &lt;a href=&quot;#&quot;&gt; Enable &lt;/a&gt;</source>
        <translation>경로 최적화에는 영향을 주지 않습니다. &lt;a href=&quot;#&quot;&gt; 켜기 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Traffic Shapper is not supported in NDIS mode</source>
        <translation>트래픽 셰이퍼는 NDIS 모드에서 지원되지 않습니다</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;#&quot;&gt; General settings &lt;/a&gt; to use Traffic Shaper.</source>
        <translation>트래픽 셰이퍼를 사용하려면 &lt;a href=&quot;#&quot;&gt;일반 설정&lt;/a&gt;에서 WFP 모드로 전환하세요.</translation>
    </message>
    <message>
        <source>Download limit (MB/s)</source>
        <translation>다운로드 제한(MB/s)</translation>
    </message>
    <message>
        <source>Upload limit (MB/s)</source>
        <translation>업로드 제한(MB/s)</translation>
    </message>
    <message>
        <source>Limit only if my proxy is slow</source>
        <translation>프록시가 느릴 때만 제한</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>설정 초기화</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>설정을 초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Limits are whole MB/s up to 4095: download %1, upload %2.</source>
        <translation>제한은 4095 이하의 정수 MB/s입니다: 다운로드 %1, 업로드 %2.</translation>
    </message>
    <message>
        <source>No speed limit applied</source>
        <translation>속도 제한이 적용되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Restore Window</source>
        <translation>창 복원</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>UsageSettingsCard</name>
    <message>
        <source>Start automatically with Windows</source>
        <translation>Windows 시작 시 자동 실행</translation>
    </message>
    <message>
        <source>Quorvan will start automatically with Windows</source>
        <translation>Windows가 시작될 때 Quorvan이 자동으로 실행됩니다</translation>
    </message>
    <message>
        <source>Activate when starting Quorvan</source>
        <translation>Quorvan 시작 시 활성화</translation>
    </message>
    <message>
        <source>Quorvan will be activated automatically when started</source>
        <translation>Quorvan이 시작될 때 자동으로 활성화됩니다</translation>
    </message>
    <message>
        <source>Minimize Quorvan to tray on close</source>
        <translation>닫을 때 Quorvan을 트레이로 최소화</translation>
    </message>
    <message>
        <source>When I click close, Quorvan will be running in the background in the tray</source>
        <translation>닫기를 클릭하면 Quorvan이 트레이에서 백그라운드로 계속 실행됩니다</translation>
    </message>
    <message>
        <source>Display a notification when an application is connected via Quorvan</source>
        <translation>애플리케이션이 Quorvan을 통해 연결되면 알림 표시</translation>
    </message>
    <message>
        <source>When an application, which has an active route in Quorvan, is started, a notification will be displayed via Windows</source>
        <translation>Quorvan에서 활성 경로가 있는 애플리케이션이 시작되면 Windows 알림이 표시됩니다</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Decreases response time between keyboard keys through operating system settings.</source>
        <translation>운영 체제 설정으로 키보드 키 사이의 응답 시간을 줄입니다.</translation>
    </message>
    <message>
        <source>Shortcut to stop all connections</source>
        <translation>모든 연결을 중지하는 단축키</translation>
    </message>
    <message>
        <source>When pressing the hotkeys, active game connections that are in the foreground will be instantly interrupted</source>
        <translation>단축키를 누르면 포그라운드에 있는 게임의 활성 연결이 즉시 끊어집니다</translation>
    </message>
    <message>
        <source>Usage settings</source>
        <translation>사용 설정</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>창 크기</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>하드웨어 데이터 모니터링</translation>
    </message>
    <message>
        <source>Tracks your system&apos;s CPU, GPU and RAM performance in real-time. If disabled, you won&apos;t be able to use the overlay feature.</source>
        <translation>시스템의 CPU, GPU, RAM 성능을 실시간으로 추적합니다. 끄면 오버레이 기능을 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>대역폭이 제한된 경우가 아니라면 경로 하나만 사용하는 것은 권장하지 않습니다. &lt;b&gt; 게임 경험이 나빠질 수 있습니다 &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Quorvan cannot capture games: it found no folder of your own for its capture socket (%1). Set XDG_RUNTIME_DIR to a private folder of yours before starting Quorvan, then enable the proxy again.</source>
        <translation>Quorvan이 게임을 캡처할 수 없습니다: 캡처에 사용할 본인 소유의 폴더를 찾지 못했습니다(%1). Quorvan을 시작하기 전에 XDG_RUNTIME_DIR을 본인만 쓰는 폴더로 설정한 다음 프록시를 다시 켜세요.</translation>
    </message>
</context>
</TS>
