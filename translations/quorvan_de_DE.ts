<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutQuorvan</name>
    <message>
        <source>Games Added in the Last Month</source>
        <translation>Im letzten Monat hinzugefügte Spiele</translation>
    </message>
    <message>
        <source>Total Games Supported</source>
        <translation>Unterstützte Spiele insgesamt</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>Verbindungen diese Woche</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>Anzahl der Server</translation>
    </message>
    <message>
        <source>About Quorvan</source>
        <translation>Über Quorvan</translation>
    </message>
</context>
<context>
    <name>AccountDetailsCard</name>
    <message>
        <source>Account details</source>
        <translation>Kontodaten</translation>
    </message>
    <message>
        <source>Benefit Provider</source>
        <translation>Vorteilsanbieter</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>Abonnement</translation>
    </message>
    <message>
        <source>Account status</source>
        <translation>Kontostatus</translation>
    </message>
    <message>
        <source>Unlimited Access</source>
        <translation>Unbegrenzter Zugang</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>Ausnahmeliste aktualisiert!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>%1 %2 zur Ausnahmeliste hinzugefügt.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>App hinzufügen</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Wichtige Apps unangetastet lassen</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>Laufender Prozess</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>Aus aktiven Prozessen wählen</translation>
    </message>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>Wähle eine .exe-Datei oder ziehe sie hierher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>Zur Ausnahmeliste hinzufügen</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>Lokale Routen bevorzugen</translation>
    </message>
    <message>
        <source>Quorvan will give preference to routes from your location</source>
        <translation>Quorvan bevorzugt Routen von deinem Standort aus</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>IPv6-Routen bevorzugen</translation>
    </message>
    <message>
        <source>Quorvan will give preference to IPv6 routes</source>
        <translation>Quorvan bevorzugt IPv6-Routen</translation>
    </message>
    <message>
        <source>Download from Quorvan CDN</source>
        <translation>Über das Quorvan-CDN herunterladen</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>Bestimmten Spielserver verwenden</translation>
    </message>
    <message>
        <source>Tandora® routes</source>
        <translation>Tandora®-Routen</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>TCP-Routen</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>UDP-Routen</translation>
    </message>
</context>
<context>
    <name>AffiliateLink</name>
    <message>
        <source>My affiliate link</source>
        <translation>Mein Partnerlink</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Link in die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US West</source>
        <translation>USA West</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>Nordkalifornien / us-west-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>US East</source>
        <translation>USA Ost</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>Nord-Virginia / us-east-1</translation>
    </message>
    <message>
        <source>Europe West</source>
        <translation>Europa West</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>Irland / eu-west-1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>EU</translation>
    </message>
    <message>
        <source>Europe Central</source>
        <translation>Europa Mitte</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>Frankfurt / eu-central-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE</source>
        <translation>Asien-Pazifik NO</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>Tokio / ap-northeast-1</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>AS</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>Kapstadt / af-south-1</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Naher Osten</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>Bahrain / me-south-1</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>ME</translation>
    </message>
    <message>
        <source>Asia Pacific S</source>
        <translation>Asien-Pazifik S</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>Mumbai / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE</source>
        <translation>Asien-Pazifik SO</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>Sydney / ap-southeast-2</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not open URL %1 in your browser.</source>
        <translation>Die Adresse %1 konnte nicht in deinem Browser geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Cannot create a private folder for the update in %1</source>
        <translation>In %1 kann kein privater Ordner für das Update angelegt werden</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>Fehler im App-Verzeichnis</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <source>&lt;b&gt;Enter the arena!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Betritt die Arena!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show your skills in the &lt;b&gt;1st &lt;/b&gt; national &lt;b&gt;tournament&lt;/b&gt; &lt;br&gt; and &lt;b&gt;compete for cash prizes.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvan Champs:&lt;/b&gt; where champions connect!</source>
        <translation>Zeig dein Können im &lt;b&gt;1. &lt;/b&gt; nationalen &lt;b&gt;Turnier&lt;/b&gt; &lt;br&gt; und &lt;b&gt;kämpfe um Preisgelder.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvan Champs:&lt;/b&gt; wo Champions sich verbinden!</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>Für dich</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>Dieses Spiel bietet keine %1 Serverauswahl.</translation>
    </message>
    <message>
        <source>automatic</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>automatische</translation>
    </message>
    <message>
        <source>manual</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>manuelle</translation>
    </message>
    <message>
        <source>community</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>Community</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>Community-Server</translation>
    </message>
</context>
<context>
    <name>ComboBoxLocale</name>
    <message>
        <source>Language changed</source>
        <translation>Sprache geändert</translation>
    </message>
</context>
<context>
    <name>ComboBoxWindowSize</name>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>Max. (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>Min. (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>Fenstergröße geändert</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>TCP-Protokoll</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>UDP-Protokoll</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>Das verbindungsorientierte Protokoll bietet zuverlässige Kommunikation mit vielen Funktionen.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>Das verbindungslose Echtzeit-Transportprotokoll kommuniziert schneller, ist aber weniger zuverlässig.</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>Community Servers</source>
        <translation>Community-Server</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Abenteuer</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>Battle Royale</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>Koop</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Kampf</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>Hack and Slash</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Horror</translation>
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
        <translation>Rennen</translation>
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
        <translation>Sandbox</translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation>Shooter</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>Soulslike</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>Survival</translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation>Tower Defense</translation>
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
        <translation>Rundenbasiert</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>So funktioniert es</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>Entdecken und spielen</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Quorvan optimization, ensuring better network performance for private games.</source>
        <translation>Spiele auf den besten Community-Servern mit kostenloser Quorvan-Optimierung und besserer Netzwerkleistung für private Spiele.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>Z–A</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>Nichts passt zu deiner Suche oder deinen Filtern.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>Andere Möglichkeiten entdecken. &lt;a href=&quot;#&quot;&gt;Alle Spiele ansehen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Official website</source>
        <translation>Offizielle Website</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>Server optimieren</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>Zu den Verbindungen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>ConnectionBook</name>
    <message>
        <source>Connection not optimized</source>
        <translation>Verbindung nicht optimiert</translation>
    </message>
    <message>
        <source>Your game&apos;s Quorvan server could not be reached, so its connection was not optimized. Quorvan tries again with the game&apos;s next connection; if this goes on, check your internet connection.</source>
        <translation>Der Quorvan-Server deines Spiels war nicht erreichbar, daher wurde seine Verbindung nicht optimiert. Quorvan versucht es mit der nächsten Verbindung des Spiels erneut; wenn das anhält, prüfe deine Internetverbindung.</translation>
    </message>
</context>
<context>
    <name>ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 connection details</source>
        <translation>Verbindungsdetails von %1</translation>
    </message>
    <message>
        <source>General Status</source>
        <translation>Allgemeiner Status</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>Quorvan-Server</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Spielserver</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>Protokoll / Port</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>Höchster Ping</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>Niedrigster Ping</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>Letzter Ping</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>Durchschnittlicher Ping</translation>
    </message>
    <message>
        <source>Data Connection</source>
        <translation>Datenverbindung</translation>
    </message>
    <message>
        <source>Bytes Sent</source>
        <translation>Gesendete Bytes</translation>
    </message>
    <message>
        <source>Bytes Received</source>
        <translation>Empfangene Bytes</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Paketverlust</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Ping graph</source>
        <translation>Ping-Verlauf</translation>
    </message>
    <message>
        <source>Route Details</source>
        <translation>Routendetails</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
</context>
<context>
    <name>ConnectionsClosed</name>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>Quorvan-Server</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Spielserver</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi-Internet aktiviert</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Wir nutzen mehrere Verbindungen gleichzeitig, um deine Anwendungen zu optimieren und Unterbrechungen deiner Sitzungen zu verhindern.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>Verbindungsdetails</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No active connections</source>
        <translation>Keine aktiven Verbindungen</translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>Optimiere für bessere Leistung. Hier erscheinen dann die Daten.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Brauchst du Hilfe? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>Wo möchtest du den Ping prüfen?</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don’t need, or keep all selected to check all available servers.</source>
        <translation>Wähle das Spiel und die Server für die Analyse. Entferne die Haken bei allem, was du nicht brauchst, oder lass alles ausgewählt, um alle verfügbaren Server zu prüfen.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>%1 verfügbare Serverregionen</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>Spiel wechseln</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Serverregion</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>Serverstandorte</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Ping-Messung nicht verfügbar</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Das kann an einem Serverproblem oder einem vorübergehenden Fehler liegen. Bitte versuche es später erneut.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 Min.</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 Min.</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 Min.</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 Min.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation>Serverprotokoll</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatisch (empfohlen)</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>Legacy – NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Beta – WFP</translation>
    </message>
    <message>
        <source>Restarting Proxy</source>
        <translation>Proxy wird neu gestartet</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Ausnahmen löschen</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> Möchtest du diese Ausnahmen wirklich löschen? </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>Möchtest du die Einstellungen wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Taste wählen</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>Du musst deinen Computer neu starten</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>Funktion nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation>Entdecke die Netzwerkanalyse</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>Kennenlernen</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>Ping-Check</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>Was ist das?</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>Gateway: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>Gateway nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>Spitze erkannt (%1 ms)</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>Paketverlust erkannt</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>Zeitüberschreitung bei der DNS-Auflösung</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>Suche nach Host %1 fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Network Analyzer</source>
        <translation>Netzwerkanalyse</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>So funktioniert es</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>Echtzeitüberwachung</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>Ping für Spiele</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Ergebnis exportieren</translation>
    </message>
    <message>
        <source>The diagnostics server %1 accepted the connection but did not answer. Make sure that %1 is a diagnostics server and that it runs, then start again.</source>
        <translation>Der Diagnoseserver %1 hat die Verbindung angenommen, aber nicht geantwortet. Stelle sicher, dass %1 ein Diagnoseserver ist und läuft, und starte dann neu.</translation>
    </message>
    <message>
        <source>The diagnostics server %1 did not answer. Make sure that the address is right and that the server runs, then start again.</source>
        <translation>Der Diagnoseserver %1 hat nicht geantwortet. Stelle sicher, dass die Adresse stimmt und der Server läuft, und starte dann neu.</translation>
    </message>
    <message>
        <source>The address of the diagnostics server %1 was not found. Make sure that the address is right.</source>
        <translation>Die Adresse des Diagnoseservers %1 wurde nicht gefunden. Stelle sicher, dass die Adresse stimmt.</translation>
    </message>
    <message>
        <source>The diagnostics server %1 closed the connection without answering.</source>
        <translation>Der Diagnoseserver %1 hat die Verbindung ohne Antwort geschlossen.</translation>
    </message>
    <message>
        <source>The diagnostics server %1 cannot be reached (%2). Make sure that the address is right and that the server runs, then start again.</source>
        <translation>Der Diagnoseserver %1 ist nicht erreichbar (%2). Stelle sicher, dass die Adresse stimmt und der Server läuft, und starte dann neu.</translation>
    </message>
    <message>
        <source>Connecting to the diagnostics server %1:%2 was cancelled.</source>
        <translation>Die Verbindung zum Diagnoseserver %1:%2 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The connection to the diagnostics server was lost (%1). The log is no longer sent to it.</source>
        <translation>Die Verbindung zum Diagnoseserver ist verloren (%1). Das Protokoll wird nicht mehr an ihn gesendet.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>Überwachung gestartet</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Überwachung beendet</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Game route diagram</source>
        <translation>Routendiagramm des Spiels</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>Diagramm aktualisieren</translation>
    </message>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>Diagramm erfolgreich aktualisiert.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>Diagramm konnte nicht aktualisiert werden. Versuche es erneut</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi-Internet aktiviert</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Wir nutzen mehrere Verbindungen gleichzeitig, um deine Anwendungen zu optimieren und Unterbrechungen deiner Sitzungen zu verhindern.</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>Geschätzter Ping (%1)</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>Geschätzter Ping</translation>
    </message>
</context>
<context>
    <name>DiagramShape</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>Quorvan-Server</translation>
    </message>
</context>
<context>
    <name>DiscordModal</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>See tutorial</source>
        <translation>Tutorial ansehen</translation>
    </message>
    <message>
        <source>AI Route Optimization</source>
        <translation>Routen per KI</translation>
    </message>
    <message>
        <source>Always have the best connection routes by automatically prioritizing the fastest paths between you and the game server. Ensure lower ping and greater stability.</source>
        <translation>Nutze immer die besten Verbindungsrouten: Die schnellsten Wege zwischen dir und dem Spielserver werden automatisch bevorzugt. Für niedrigeren Ping und mehr Stabilität.</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>Community-Server</translation>
    </message>
    <message>
        <source>Play on community-created private servers, using optimized routes between you and the game server.</source>
        <translation>Spiele auf privaten Community-Servern über optimierte Routen zwischen dir und dem Spielserver.</translation>
    </message>
    <message>
        <source>FPS
Boost</source>
        <translation>FPS-
Boost</translation>
    </message>
    <message>
        <source>With smart adjustments, FPS Boost tweaks advanced system settings and frees up resources to prioritize game performance, helping your PC deliver more than you expect.</source>
        <translation>Mit intelligenten Anpassungen optimiert FPS Boost erweiterte Systemeinstellungen und gibt Ressourcen frei, damit die Spielleistung Vorrang hat und dein PC mehr leistet, als du erwartest.</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Netzwerkanalyse</translation>
    </message>
    <message>
        <source>Scan your network to detect problems and perform a performance analysis, view ping of multiple game servers by region, monitor the connection to the server in real time, tracking latency, jitter and packet loss.</source>
        <translation>Scanne dein Netzwerk, um Probleme zu finden und die Leistung zu analysieren, sieh dir den Ping mehrerer Spielserver nach Region an und überwache die Verbindung zum Server in Echtzeit mit Latenz, Jitter und Paketverlust.</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>Multi-Internet</translation>
    </message>
    <message>
        <source>Do you have more than one internet connection? Multi Internet identifies the best available network  to prevent drops and fluctuations. Ensure maximum stability for your gameplay to flow without interruptions!</source>
        <translation>Hast du mehr als eine Internetverbindung? Multi-Internet erkennt das beste verfügbare Netzwerk  und verhindert Abbrüche und Schwankungen. Für maximale Stabilität, damit dein Spiel ohne Unterbrechung läuft!</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Traffic Shaper</translation>
    </message>
    <message>
        <source>Traffic Shaper ensures that your network is focused on optimized applications by limiting bandwidth usage for other activities. You can even add exceptions to keep important applications outside of the configured limits.</source>
        <translation>Der Traffic Shaper sorgt dafür, dass dein Netzwerk den optimierten Anwendungen dient, indem er die Bandbreite anderer Aktivitäten begrenzt. Du kannst sogar Ausnahmen hinzufügen, damit wichtige Anwendungen nicht unter die Limits fallen.</translation>
    </message>
    <message>
        <source>Ready to boost your experience?</source>
        <translation>Bereit für ein besseres Spielerlebnis?</translation>
    </message>
    <message>
        <source>You&apos;re here thanks to our official partnership with Discord. With Quorvan you have:</source>
        <translation>Du bist dank unserer offiziellen Partnerschaft mit Discord hier. Mit Quorvan bekommst du:</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>Die DNS-Server des Systems können nicht ermittelt werden</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Lokales Netzwerk</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>Lokaler DNS-Server</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>Die DNS-Auflösung funktioniert nicht, prüfe deine DNS-Einstellungen</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>Beim Laden ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>Ausnahme hinzufügen</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>Apps auswählen, die nicht gedrosselt werden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>App.exe hinzufügen</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Keine Ausnahmen hinzugefügt</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>Füge Apps hinzu, die nicht gedrosselt werden sollen. Hier erscheinen dann die Daten.</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>Downloads ohne Limit? &lt;a href=&quot;#&quot;&gt; App hinzufügen &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Ausnahmen löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>Möchtest du wirklich alle Ausnahmen löschen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Conclude</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>&lt;u&gt;Skip&lt;/u&gt;</source>
        <translation>&lt;u&gt;Überspringen&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue later&lt;/u&gt;</source>
        <translation>&lt;u&gt;Später fortsetzen&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Lerne, wie du ein Spiel einrichtest.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>Tutorial überspringen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>Dies ist eine Simulation der Routenkonfiguration. Folge nach dem Tutorial den Anweisungen, um dein Spiel einzurichten.</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Manage your optimized connections</source>
        <translation>Verwalte deine optimierten Verbindungen</translation>
    </message>
    <message>
        <source>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</source>
        <translation>Greife schnell auf die Verbindungseinstellungen jedes optimierten Spiels zu. Füge Anwendungen hinzu oder entferne sie und schalte Optimierungen ein oder aus.</translation>
    </message>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>Wähle das Spiel oder die App zum Optimieren</translation>
    </message>
    <message>
        <source>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</source>
        <translation>Wenn du eine Verbindung hinzufügst, gelangst du zu unserer Bibliothek. Mit der Suche oder den Filtern findest du schnell die Anwendung, die du optimieren möchtest.</translation>
    </message>
    <message>
        <source>Select a region or server</source>
        <translation>Wähle eine Region oder einen Server</translation>
    </message>
    <message>
        <source>This rule defines the Quorvan routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</source>
        <translation>Diese Regel legt die Quorvan-Routen zwischen dir und dem Spielserver fest. Wähle zwischen dem automatischen Modus (empfohlen) und dem manuellen Modus.</translation>
    </message>
    <message>
        <source>Select a route</source>
        <translation>Wähle eine Route</translation>
    </message>
    <message>
        <source>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</source>
        <translation>Im automatischen Modus wählst du einfach deine Region, und wir finden den besten Server für dich. Im manuellen Modus wählst du zuerst eine Region und dann einen Server. Als Entscheidungshilfe wird der Ping jedes Servers angezeigt.</translation>
    </message>
    <message>
        <source>What are advanced settings?</source>
        <translation>Was sind erweiterte Einstellungen?</translation>
    </message>
    <message>
        <source>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</source>
        <translation>Diese Optionen sind für Nutzer mit Netzwerkkenntnissen gedacht: Du kannst deine Verbindung anpassen, indem du Routen nach Land priorisierst, IPv6 aktivierst und Protokolle konfigurierst. Ansonsten sorgen die Standardeinstellungen für optimale Leistung.</translation>
    </message>
    <message>
        <source>Update Quorvan routes if needed</source>
        <translation>Quorvan-Routen bei Bedarf aktualisieren</translation>
    </message>
    <message>
        <source>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</source>
        <translation>Hier kannst du alle Routen erneut aktualisieren. Dieselbe Analyse und derselbe Ladevorgang wie nach der Anmeldung werden wiederholt.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>Bereit zum Optimieren</translation>
    </message>
    <message>
        <source>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</source>
        <translation>Nachdem du Anwendung und Route gewählt hast, klicke auf „Routen anwenden“, um deine Verbindung zu optimieren. Starte dann einfach dein Spiel und viel Spaß!</translation>
    </message>
    <message>
        <source>If you want to stop optimization</source>
        <translation>Wenn du die Optimierung beenden möchtest</translation>
    </message>
    <message>
        <source>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</source>
        <translation>Du kannst die Verbindung jederzeit mit dieser Schaltfläche oder der Verbindungskarte unter Start und Verbindungen ausschalten. Danach nutzt deine Verbindung zu den Spielservern wieder die Standardeinstellungen deines Internetanbieters.</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>Lerne, wie du eine Route konfigurierst</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>Schritt für Schritt starten</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>Du hast das Tutorial noch nicht abgeschlossen</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue tutorial&lt;/u&gt;</source>
        <translation>&lt;u&gt;Tutorial fortsetzen&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>Die Datei unter %1 ist größer als %2 Bytes</translation>
    </message>
    <message>
        <source>The download of %1 did not finish within %2 s</source>
        <translation>Der Download von %1 wurde nicht innerhalb von %2 s abgeschlossen</translation>
    </message>
    <message>
        <source>Network error %1: %2</source>
        <translation>Netzwerkfehler %1: %2</translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>Energy Efficient Ethernet (EEE) senkt den Stromverbrauch bei geringer Datenaktivität, beeinträchtigt aber die Leistung. Um EEE jetzt auszuschalten, müssen die Netzwerkadapter neu gestartet und die Internetverbindungen unterbrochen werden.</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>EEE ausschalten und Netzwerkadapter jetzt neu starten?</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Tutorial Game</source>
        <translation>Tutorial-Spiel</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>Alle Regionen</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asien</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Ozeanien</translation>
    </message>
    <message>
        <source>Choose a region or server</source>
        <translation>Wähle eine Region oder einen Server</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Wähle zuerst eine Region oder einen Server.</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Routen erfolgreich angewendet!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Starte das Spiel und genieße eine stabile Verbindung.</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>Einstellungen erfolgreich zurückgesetzt.</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>Routen erfolgreich ausgeschaltet.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>Routen anwenden</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>Wähle den Kontinent oder die Region, die dem Spielserver am nächsten liegt, für die beste Leistung.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>Verbindungs- und Hardwaredaten anzeigen</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>Aktiviere das Spiel-Overlay, um Ping und Hardwareleistung beim Spielen direkt auf dem Bildschirm zu sehen. Behalte Verbindungsgeschwindigkeit und Systemauslastung im Blick, ohne das Spiel zu verlassen.</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>Schaltet die Optimierung aus. Kann zu Verbindungsabbrüchen führen.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Server Unavailable</source>
        <translation>Server nicht verfügbar</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Server nicht verfügbar</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>Anmeldung umleiten</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>Neu optimieren</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>Alle Routen neu optimieren</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>Möchtest du wirklich alle Routen neu optimieren? Das kann einige Sekunden dauern.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>Ja, neu optimieren</translation>
    </message>
    <message>
        <source>Server unavaliable</source>
        <translation>Server nicht verfügbar</translation>
    </message>
    <message>
        <source>Select another server to improve gameplay</source>
        <translation>Wähle einen anderen Server für ein besseres Spielerlebnis</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Nicht das, was du erwartet hast? &lt;a href=&quot;#&quot;&gt; Hilfe-Center &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>Noch keine Spielroute</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>Wähle eine Route für ein besseres Spielerlebnis. Dann erscheint das Diagramm.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Brauchst du Hilfe? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>Routen erfolgreich optimiert.</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>App-Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>Dadurch werden die Routeneinstellungen dieser Anwendung zurückgesetzt und alle angewendeten Routen und erweiterten Konfigurationen gelöscht.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>Möchtest du fortfahren? </translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Ja, zurücksetzen</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>IPv6-Route</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>IPv4-Route</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>GameRequestModel</name>
    <message>
        <source>Process</source>
        <translation>Prozess</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Erkannt</translation>
    </message>
    <message>
        <source>Packets sent</source>
        <translation>Gesendete Pakete</translation>
    </message>
    <message>
        <source>Packets received</source>
        <translation>Empfangene Pakete</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>Spiel anfragen</translation>
    </message>
    <message>
        <source>Search for a game, category or theme</source>
        <translation>Suche nach Spiel, Kategorie oder Thema</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Nicht gefunden, was du suchst? &lt;a href=&quot;#&quot;&gt; Spiel anfragen &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>%1 ausschalten</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 Ergebnisse</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>Nach einem Spiel suchen</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>„%1“ wurde nicht gefunden. Das Spiel steht für die Ping-Messung momentan vielleicht nicht zur Verfügung.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Ping-Messung nicht verfügbar</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Das kann an einem Serverproblem oder einem vorübergehenden Fehler liegen. Bitte versuche es später erneut.</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Alle Programme</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Sprachchat</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulator</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Settings restored!</source>
        <translation>Einstellungen wiederhergestellt!</translation>
    </message>
    <message>
        <source>Usage settings have been restored to default.</source>
        <translation>Die Nutzungseinstellungen wurden auf die Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <source>Route settings have been restored to default.</source>
        <translation>Die Routeneinstellungen wurden auf die Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Netzwerkeinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>Deine Internetverbindung wird kurz neu gestartet, um diese Änderungen anzuwenden. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Möchtest du fortfahren?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Ja, zurücksetzen</translation>
    </message>
    <message>
        <source>usage</source>
        <translation>Nutzungs</translation>
    </message>
    <message>
        <source>route</source>
        <translation>Routen</translation>
    </message>
    <message>
        <source>Restore %1 settings</source>
        <translation>%1einstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the %1 settings?</source>
        <translation>Möchtest du die %1einstellungen wirklich wiederherstellen?</translation>
    </message>
    <message>
        <source>Yes, restore</source>
        <translation>Ja, wiederherstellen</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsController</name>
    <message>
        <source>Cannot modify startup</source>
        <translation>Autostart kann nicht geändert werden</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>Die Paketumleitungsmethode kann nicht geändert werden</translation>
    </message>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>Der Treiber „Beta – WFP“ ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>Der Treiber „Legacy – NDIS“ ist nicht verfügbar</translation>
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
        <translation>Auslastung</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>Hilfe-Center</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>Brauchst du Hilfe? Du erreichst uns über die folgenden Kanäle.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>Mit dem Support sprechen</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>Tritt der Community bei</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>Hilfe-Center</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutorials</translation>
    </message>
    <message>
        <source>Discover tutorials to enhance your gaming experience.</source>
        <translation>Entdecke Tutorials für ein besseres Spielerlebnis.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>Hol dir die Hilfe, die du brauchst, von unserem engagierten Support-Team.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Tritt unserem Discord-Server bei, um in Echtzeit Unterstützung von unserer Gaming-Community zu bekommen.</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Gehe zu</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation>Frühere Ping-Ergebnisse</translation>
    </message>
    <message>
        <source>Last result </source>
        <translation>Letztes Ergebnis </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>Hardware-Informationen</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>Zu den allgemeinen Einstellungen</translation>
    </message>
    <message>
        <source>Latest added games</source>
        <translation>Zuletzt hinzugefügte Spiele</translation>
    </message>
</context>
<context>
    <name>HotKey</name>
    <message>
        <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
        <translation>Hotkey {%1, %2} konnte nicht neu belegt werden, GLE=%3</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>Hotkey-Fehler</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>Claim</source>
        <translation>Abholen</translation>
    </message>
    <message>
        <source>You have received a </source>
        <translation>Du hast erhalten: </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>Seltener Gegenstand!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>ist im Spiel bei dir!</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>Öffnen und herausfinden</translation>
    </message>
</context>
<context>
    <name>InterfaceCard</name>
    <message>
        <source>Provider:</source>
        <translation>Anbieter:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 der Schnittstelle:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>Unterstützt nur IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>Öffentliche IPv4:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>Öffentliche IPv6:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>Unterstützt nur IPv4</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>Netzwerkpriorität festgelegt!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Deine Verbindungen wurden wie ausgewählt priorisiert. Multi-Internet ist aktiv.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>Netzwerkpriorität konnte nicht festgelegt werden!</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>Bitte prüfe deine Konfiguration und versuche es erneut.</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>Reihenfolge der Netzwerkpriorität festlegen</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Anbieter:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 der Schnittstelle:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>Unterstützt nur IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>Öffentliche IPv4:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>Öffentliche IPv6:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>Unterstützt nur IPv4</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>Wähle für jedes Netzwerk eine Priorität.</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>Daten der letzten Sitzung</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>Verbindung bewerten</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Niedrigster Ping</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Durchschnittlicher Ping</translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation>Durchschnittlicher Jitter</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Paketverlust</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>Noch keine Verbindungen</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>Hier siehst du die Daten deiner letzten Sitzung und kannst ihre Qualität bewerten.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>Bereit zum Optimieren? &lt;a href=&quot;#&quot;&gt; Verbindung hinzufügen &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LoadingRect</name>
    <message>
        <source>Looking for updates... </source>
        <translation>Suche nach Updates... </translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asien</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Ozeanien</translation>
    </message>
    <message>
        <source>The route analysis failed: optimization was not started</source>
        <translation>Die Routenanalyse ist fehlgeschlagen: Die Optimierung wurde nicht gestartet</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>Routen werden analysiert</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>Alle Regionen</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asien</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Ozeanien</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktis</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation>EINE KI-GESTÜTZTE</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>SPIELOPTIMIERUNGS-</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>PLATTFORM</translation>
    </message>
    <message>
        <source>Play on the best route</source>
        <translation>Spiel auf der besten Route</translation>
    </message>
    <message>
        <source>picked for every match, live</source>
        <translation>live für jedes Match gewählt</translation>
    </message>
    <message>
        <source>MULTI-ROUTE TECHNOLOGY</source>
        <translation>MULTI-ROUTEN-TECHNOLOGIE</translation>
    </message>
    <message>
        <source>-38%</source>
        <translation>-38 %</translation>
    </message>
    <message>
        <source>average ping on long routes</source>
        <translation>durchschnittlicher Ping auf langen Routen</translation>
    </message>
    <message>
        <source>2 million</source>
        <translation>2 Millionen</translation>
    </message>
    <message>
        <source>game sessions routed every month</source>
        <translation>Spielsitzungen pro Monat über unsere Routen</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Niedrigerer Ping</translation>
    </message>
    <message>
        <source>Stable routes</source>
        <translation>Stabile Routen</translation>
    </message>
    <message>
        <source>Fewer losses</source>
        <translation>Weniger Paketverlust</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>Hardware-Informationen können nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Anmeldung läuft</translation>
    </message>
    <message>
        <source>Loading apps</source>
        <translation>Apps werden geladen</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>Konfiguration wird geladen</translation>
    </message>
    <message>
        <source>Authentication server changed. Please re-enter email and password.</source>
        <translation>Der Authentifizierungsserver hat sich geändert. Bitte gib E-Mail und Passwort erneut ein.</translation>
    </message>
    <message>
        <source>Cannot wait for the browser on port %1</source>
        <translation>Auf den Browser an Port %1 kann nicht gewartet werden</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Quorvan app</source>
        <translation>Authentifizierung erfolgreich. Du kannst diese Seite schließen und zur Quorvan-App zurückkehren</translation>
    </message>
    <message>
        <source>Cannot sign in: the secure connection to the sign-in service failed. The server that answered could not prove that it is the sign-in service; another program may be using its address. Try again later.</source>
        <translation>Anmeldung nicht möglich: Die sichere Verbindung zum Anmeldedienst ist fehlgeschlagen. Der antwortende Server konnte nicht nachweisen, dass er der Anmeldedienst ist; vielleicht nutzt ein anderes Programm seine Adresse. Versuche es später erneut.</translation>
    </message>
    <message>
        <source>Cannot sign in: the sign-in service cannot be reached. Check your internet connection and try again.</source>
        <translation>Anmeldung nicht möglich: Der Anmeldedienst ist nicht erreichbar. Prüfe deine Internetverbindung und versuche es erneut.</translation>
    </message>
    <message>
        <source>Cannot sign in: the sign-in service did not answer. Try again later.</source>
        <translation>Anmeldung nicht möglich: Der Anmeldedienst hat nicht geantwortet. Versuche es später erneut.</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Invalid email or password</source>
        <translation>Ungültige E-Mail oder ungültiges Passwort</translation>
    </message>
    <message>
        <source>Please sign in on %1 to activate your account</source>
        <translation>Bitte melde dich bei %1 an, um dein Konto zu aktivieren</translation>
    </message>
    <message>
        <source>Please confirm your email</source>
        <translation>Bitte bestätige deine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test</source>
        <translation>Du kannst an diesem geschlossenen Betatest nicht teilnehmen</translation>
    </message>
    <message>
        <source>Internal error: </source>
        <translation>Interner Fehler: </translation>
    </message>
    <message>
        <source>Unknown error: </source>
        <translation>Unbekannter Fehler: </translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>Die E-Mail darf nicht leer sein</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>Bitte gib eine gültige E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>E-Mail eingeben</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Das Passwort darf nicht leer sein</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your Discord login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Deine Discord-Anmeldung muss bestätigt werden!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Quorvan portal</source>
        <translation>Zum Quorvan-Portal</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>Mit Discord fortfahren</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Noch kein Konto?</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrieren</translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Registered Logs</source>
        <translation>Aufgezeichnete Protokolle</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>Zeitstempel | Ereignisse</translation>
    </message>
    <message>
        <source>Server removed</source>
        <translation>Server entfernt</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Checking for Updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Network connections of proxied application will be closed.</source>
        <translation>Die Netzwerkverbindungen der über den Proxy geleiteten Anwendung werden geschlossen.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Reset network configuration</source>
        <translation>Netzwerkkonfiguration zurücksetzen</translation>
    </message>
    <message>
        <source>This account just logged in on a different device</source>
        <translation>Dieses Konto wurde gerade auf einem anderen Gerät angemeldet</translation>
    </message>
    <message>
        <source>You can log in to only one device at a time with the same account.</source>
        <translation>Mit demselben Konto kannst du nur auf einem Gerät gleichzeitig angemeldet sein.</translation>
    </message>
    <message>
        <source>Each person should sign in with an account of their own.</source>
        <translation>Jede Person sollte sich mit einem eigenen Konto anmelden.</translation>
    </message>
    <message>
        <source>See more here</source>
        <translation>Mehr dazu hier</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>Ok, schließen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>Die Verbindungsregeln wurden aktualisiert</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>Wir haben unsere Netzwerkregionen für Asien und Ozeanien aktualisiert.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>Mit der Einführung von Ozeanien müssen bestehende Regeln eventuell angepasst werden. Du hast derzeit Verbindungsregeln mit Asien. Möchtest du sie ändern?</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>Zu Ozeanien wechseln</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>Asien beibehalten</translation>
    </message>
    <message>
        <source>Reset is in progress, please wait</source>
        <translation>Das Zurücksetzen läuft, bitte warten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Network configuration has been reset. Restart the computer to complete the process.</source>
        <translation>Die Netzwerkkonfiguration wurde zurückgesetzt. Starte den Computer neu, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>Bitte warte oder &lt;a href=&quot;%1&quot;&gt; fahre ohne automatische Anmeldung fort &lt;/a&gt;</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>Es gibt eine neue Nachricht für dich</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 neue %2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>Das Netzwerk konnte mit keiner der verfügbaren Methoden erkundet werden</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>Kontakt aufnehmen</translation>
    </message>
    <message>
        <source>Quorvan may work improperly. Please contact the support.</source>
        <translation>Quorvan funktioniert möglicherweise nicht richtig. Bitte wende dich an den Support.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>Die Einstellungen wurden nicht gespeichert. Möchtest du die Seite wirklich verlassen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>Ja, ich möchte die Seite verlassen</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>DEIN </translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>SPIEL</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation>ERLEBNIS</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>OPTIMIERT</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>Unsere &lt;b&gt;KI-optimierte Technologie&lt;/b&gt; sorgt für eine stabile Verbindung.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>ZEIT, DEINE
VERBINDUNG AUF DAS</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>NÄCHSTE LEVEL ZU BRINGEN!</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>Es gibt &lt;b&gt;mehr als 2000 Titel&lt;/b&gt;, die du &lt;br&gt;online mit &lt;b&gt;Qualität&lt;/b&gt; und&lt;br&gt;hoher &lt;b&gt;Verbindungsgeschwindigkeit&lt;/b&gt; spielen kannst.</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>WARUM HAST DU UNS GEWÄHLT, UM&lt;br&gt; DEIN &lt;b&gt;SPIELERLEBNIS&lt;/b&gt; ZU VERBESSERN?</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>Niedrige FPS, ruckeliges Gameplay</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>Serverrouten lassen sich nicht optimieren</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>Das System bremst die Leistung</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>Hoher Ping, langsame Reaktion</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>Der Server mit der niedrigsten Latenz ist schwer zu finden</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>Instabile Verbindung oder Schwankungen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Konto erstellen</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation>Ich sehe es mir später an</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Verstanden!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>ModalOverlay</name>
    <message>
        <source>Apply in-game overlay</source>
        <translation>Spiel-Overlay anwenden</translation>
    </message>
    <message>
        <source>To apply in-game overlay, this option in FPS boost must be disabled.</source>
        <translation>Um das Spiel-Overlay anzuwenden, muss diese Option in FPS Boost ausgeschaltet sein.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Take me there</source>
        <translation>Dorthin wechseln</translation>
    </message>
    <message>
        <source>&quot;Turn off Windows performance counters” is currently enabled</source>
        <translation>„Windows-Leistungsindikatoren ausschalten“ ist derzeit aktiviert</translation>
    </message>
    <message>
        <source>The in-game overlay is not available on this system.</source>
        <translation>Das Spiel-Overlay ist auf diesem System nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>The Quorvan proxy is currently disabled</source>
        <translation>Der Quorvan-Proxy ist derzeit ausgeschaltet</translation>
    </message>
    <message>
        <source>To optimize this connection, the Quorvan proxy must be enabled.</source>
        <translation>Um diese Verbindung zu optimieren, muss der Quorvan-Proxy eingeschaltet sein.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>Einschalten und Routen anwenden</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Routen erfolgreich angewendet!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Starte das Spiel und genieße eine stabile Verbindung.</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Wähle zuerst eine Region oder einen Server.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>Routen anwenden</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server Unavaliable</source>
        <translation>Server nicht verfügbar</translation>
    </message>
    <message>
        <source>Choose another server to continue optmizing the %1</source>
        <translation>Wähle einen anderen Server, um %1 weiter zu optimieren</translation>
    </message>
    <message>
        <source>Choose a region or a server</source>
        <translation>Wähle eine Region oder einen Server</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>Was ist der Unterschied?</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Mehr erfahren </translation>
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
        <translation>Keine Route zum Testserver</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Multi Internet</source>
        <translation>Multi-Internet</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>Netzwerke aktualisiert</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>Alle für Multi-Internet verfügbaren Netzwerke wurden aufgelistet.</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Nutze mehrere Verbindungen gleichzeitig, um deine Anwendungen zu optimieren und Unterbrechungen deiner Sitzungen zu verhindern.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>Netzwerke aktualisieren</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>Prüfe, ob neue Netzwerke verfügbar sind.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Multi internet is not supported in “Legacy - NDIS</source>
        <translation>Multi-Internet wird in „Legacy – NDIS“ nicht unterstützt</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>Verbindungen werden erkannt</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>Klicke, um Multi-Internet einzuschalten</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>Das dauert nur wenige Sekunden... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>Nutze mehrere Verbindungen gleichzeitig. Ideal für Nutzer mit mehr als einem Anbieter.</translation>
    </message>
    <message>
        <source>Switch to “Beta - WFP” in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; (General settings) to use Multi Internet.</source>
        <translation>Wechsle in &lt;a href=&quot;settings&quot;&gt;Paketumleitungsmethode&lt;/a&gt; (Allgemeine Einstellungen) zu „Beta – WFP“, um Multi-Internet zu nutzen.</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>Achtung:</translation>
    </message>
    <message>
        <source>To ensure connection stability, you need at least two active internet services selected.</source>
        <translation>Für eine stabile Verbindung müssen mindestens zwei aktive Internetdienste ausgewählt sein.</translation>
    </message>
    <message>
        <source>You can also select only the specific network interfaces that you want to use.</source>
        <translation>Du kannst auch nur bestimmte Netzwerkschnittstellen auswählen, die du nutzen möchtest.</translation>
    </message>
    <message>
        <source>Using a single internet service will not provide improved stability.</source>
        <translation>Ein einzelner Internetdienst bringt keine bessere Stabilität.</translation>
    </message>
    <message>
        <source>All selected network interfaces will consume data.</source>
        <translation>Alle ausgewählten Netzwerkschnittstellen verbrauchen Daten.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Diese Funktion ist auf deinem System blockiert</translation>
    </message>
    <message>
        <source>Quorvan couldn&apos;t access the system resources needed to run it.</source>
        <translation>Quorvan konnte nicht auf die Systemressourcen zugreifen, die dafür nötig sind.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Möchtest du wissen, woran das liegen könnte? &lt;a href=&apos;#&apos;&gt;Mögliche Lösungen ansehen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>Netzwerkprioritäten geändert</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation>Dein Internet wird kurz getrennt, damit die Änderungen wirksam werden.</translation>
    </message>
    <message>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>Wenn du sie nicht jetzt anwendest, werden die Einstellungen beim nächsten Neustart deines PCs wirksam.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Möchtest du fortfahren?</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>Ich mache das später</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>Ja, Verbindungen neu starten</translation>
    </message>
    <message>
        <source>Network priority set!</source>
        <translation>Netzwerkpriorität festgelegt!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Deine Verbindungen wurden wie ausgewählt priorisiert. Multi-Internet ist aktiv.</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Warum ist diese Funktion nicht verfügbar?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Quorvan from running it.</source>
        <translation>Etwas auf deinem System hindert Quorvan daran, sie auszuführen.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Mögliche Ursachen:</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>Fehlende Administratorrechte bei der Installation</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>Fehlerhafte Treiberinstallation, Neuinstallation nötig</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Kürzliches Windows-Update</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>Treiber nicht unterstützt</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Das kannst du versuchen:</translation>
    </message>
    <message>
        <source>Run Quorvan as administrator and try again</source>
        <translation>Quorvan als Administrator ausführen und erneut versuchen</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>PC neu starten und erneut versuchen</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Quorvan installation</source>
        <translation>Quorvan deinstallieren und sauber neu installieren</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>Wenn der Fehler bestehen bleibt,</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>wende dich an unseren Support</translation>
    </message>
</context>
<context>
    <name>MyDataCard</name>
    <message>
        <source>My data</source>
        <translation>Meine Daten</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Internetanbieter</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Quorvan ON</source>
        <translation>Quorvan AN</translation>
    </message>
    <message>
        <source>Quorvan OFF</source>
        <translation>Quorvan AUS</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Nicht gefunden, was du suchst? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Spiel anfragen &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>(Routen:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>Das Netzwerk konnte mit %1 nicht erkannt werden, weil dein Internetanbieter die Zahl der Anfragen begrenzt.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>Methode zu %1 wechseln und erneut versuchen?</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>Bleib dran</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>Alle Beiträge ansehen</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>Sieh es dir an!</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>Es gibt eine neue Nachricht für dich</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 neue %2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>Bereit zum Optimieren?</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>Füge ein Spiel oder eine App hinzu und sichere dir die beste Verbindungsroute.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>OverlayHud</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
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
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation>PC-Boost</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>Systemoptimierungen</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>RAM-Reiniger</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>Verbesserungen der Systemleistung</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>Hohe Leistung</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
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
        <translation>Regionaler Ping-Test fehlgeschlagen</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>Regionaler Ping-Test abgeschlossen</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>Ping für die ausgewählten Spielregionen wird gesucht</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Das kann an einem Netzwerkproblem oder einem vorübergehenden Fehler liegen.</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>Ping-Ergebnisse der Regionen ansehen.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Das dauert nur wenige Sekunden...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Ergebnisse ansehen</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>Ping-Test wiederholen</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>View history</source>
        <translation>Verlauf ansehen</translation>
    </message>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>Ping des Spiels prüfen</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>Sieh dir den Ping mehrerer Spielserver in der gewählten Region an.</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>Wähle ein Spiel für den Ping-Test</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Letztes Ergebnis</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>Beste Server</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>Schlechteste Server</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>Serverregion (A–Z)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>Serverregion (Z–A)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Höchster Ping</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Niedrigster Ping</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Durchschnittlicher Ping</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>Server antwortet nicht</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>Keine Serverkommunikation für diese Region verfügbar</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>Noch kein Ping geprüft</translation>
    </message>
    <message>
        <source>Verify the game’s latency without Quorvan. Data will appear here.</source>
        <translation>Prüfe die Latenz des Spiels ohne Quorvan. Hier erscheinen dann die Daten.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>Möchtest du die Leistung testen? &lt;a href=&quot;#&quot;&gt;Wähle ein Spiel für den Ping-Test&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Bad</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>Rate your connection</source>
        <translation>Bewerte deine Verbindung</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>Hilf uns, deine Wahl zu verstehen! Nenne uns deine Gründe. Dein Feedback ist wichtig!</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>Kommentar entfernen</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>Kommentar hinzufügen</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>Weitere Details</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> Möchtest du dich wirklich abmelden? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>ProxyRun</name>
    <message>
        <source>Proxy error</source>
        <translation>Proxy-Fehler</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>Keine Paketumleitungsmethode verfügbar</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>Proxy wird gestartet</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Proxy wird beendet</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>Paketumleitung wird geändert</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>zu %1</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>Proxy ist inaktiv</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Quorvan driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>Anscheinend blockiert eine Firewall den Quorvan-Treiber. Die Paketumleitungsmethode wird geändert, um das Problem zu lösen.</translation>
    </message>
    <message>
        <source>Firewall blocked Quorvan.</source>
        <translation>Die Firewall hat Quorvan blockiert.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Quorvan to exceptions. If error persist contact our support.</source>
        <translation>Bitte schalte die Firewall aus oder füge Quorvan zu den Ausnahmen hinzu. Wenn der Fehler bestehen bleibt, wende dich an unseren Support.</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>Passwort zurücksetzen</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>Das erhaltene Passwort ist vorläufig. Bitte setze es jetzt zurück.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>Dein Passwort muss enthalten:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Mindestens 8 Zeichen</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>Mindestens eine Zahl</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>Mindestens ein Sonderzeichen</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>Mindestens einen Kleinbuchstaben</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>Mindestens einen Großbuchstaben</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;Hoppla, etwas ist schiefgelaufen!&lt;/b&gt; Bitte versuche es erneut und wende dich an den Support, wenn das Problem bestehen bleibt.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>Bestätigen und anmelden</translation>
    </message>
    <message>
        <source>Looking for updates... </source>
        <translation>Suche nach Updates... </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>Proxy-Regeldatei prüfen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Settings file damaged</source>
        <translation>Einstellungsdatei beschädigt</translation>
    </message>
    <message>
        <source>Quorvan&apos;s settings file was damaged and could not be read. It was kept as:
%1

Quorvan now starts with fresh settings: sign in again and choose your settings anew.</source>
        <translation>Die Einstellungsdatei von Quorvan war beschädigt und konnte nicht gelesen werden. Sie wurde aufbewahrt als:
%1

Quorvan startet jetzt mit neuen Einstellungen: Melde dich erneut an und wähle deine Einstellungen neu.</translation>
    </message>
    <message>
        <source>Quorvan cannot start</source>
        <translation>Quorvan kann nicht starten</translation>
    </message>
    <message>
        <source>Quorvan cannot open its settings file:
%1

Make sure that the disk is not full and that you may read and write that folder, then start Quorvan again.</source>
        <translation>Quorvan kann seine Einstellungsdatei nicht öffnen:
%1

Stelle sicher, dass der Datenträger nicht voll ist und du diesen Ordner lesen und beschreiben darfst, und starte Quorvan dann erneut.</translation>
    </message>
    <message>
        <source>Quorvan cannot write its settings file:
%1

Quorvan works, but your sign-in and the changes you make are not kept when it closes. Make sure that the disk is not full and that you may write to that file and its folder, then start Quorvan again.</source>
        <translation>Quorvan kann seine Einstellungsdatei nicht schreiben:
%1

Quorvan funktioniert, aber deine Anmeldung und deine Änderungen bleiben nach dem Schließen nicht erhalten. Stelle sicher, dass der Datenträger nicht voll ist und du diese Datei und ihren Ordner beschreiben darfst, und starte Quorvan dann erneut.</translation>
    </message>
    <message>
        <source>Cannot read the rule file &quot;%1&quot;: it does not exist, is a folder, is larger than 16 MiB or may not be read.</source>
        <translation>Die Regeldatei „%1“ kann nicht gelesen werden: Sie existiert nicht, ist ein Ordner, ist größer als 16 MiB oder darf nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>QuorvanApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>Läuft: %1 (%2)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Network connections of proxied applications will be closed.</source>
        <translation>Die Netzwerkverbindungen der über den Proxy geleiteten Anwendungen werden geschlossen.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Your session has expired, please sign in again.</source>
        <translation>Deine Sitzung ist abgelaufen, bitte melde dich erneut an.</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Proxy wird beendet</translation>
    </message>
    <message>
        <source>Closing Quorvan</source>
        <translation>Quorvan wird geschlossen</translation>
    </message>
    <message>
        <source>Windows Update Settings</source>
        <translation>Einstellungen für Windows Update</translation>
    </message>
    <message>
        <source>Delivery Optimization for Windows Updates using Peer-to-Peer mechanism may break a game connection. This mechanism will be disabled. Only Microsoft&apos;s servers will be used instead.</source>
        <translation>Die Übermittlungsoptimierung für Windows-Updates über Peer-to-Peer kann eine Spielverbindung stören. Dieser Mechanismus wird ausgeschaltet; stattdessen werden nur die Server von Microsoft verwendet.</translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>Einstellungen können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Quorvan cannot write its settings file:
%1

Changes made from now on are not kept. Make sure that the disk is not full and that you may write to that file and its folder.</source>
        <translation>Quorvan kann seine Einstellungsdatei nicht schreiben:
%1

Änderungen ab jetzt bleiben nicht erhalten. Stelle sicher, dass der Datenträger nicht voll ist und du diese Datei und ihren Ordner beschreiben darfst.</translation>
    </message>
</context>
<context>
    <name>QuorvanToolTip</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
</context>
<context>
    <name>Quorvan_ConfigLine</name>
    <message>
        <source>Select a key</source>
        <translation>Taste wählen</translation>
    </message>
</context>
<context>
    <name>Quorvan_Page</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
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
        <translation>Belegt</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Warum ist diese Funktion nicht verfügbar?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Quorvan from running it.</source>
        <translation>Etwas auf deinem System hindert Quorvan daran, sie auszuführen.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Mögliche Ursachen:</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>Fehlende Administratorrechte</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Kürzliches Windows-Update</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>Virenschutz, Firewall oder andere Sicherheitssoftware blockiert den Zugriff</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Das kannst du versuchen:</translation>
    </message>
    <message>
        <source>Run Quorvan as administrator</source>
        <translation>Quorvan als Administrator ausführen</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>PC neu starten</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>Einstellungen von Virenschutz und Firewall prüfen</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Allow list updated!</source>
        <translation>Ausnahmeliste aktualisiert!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>%1 wurde entfernt.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Diese Funktion ist auf deinem System blockiert</translation>
    </message>
    <message>
        <source>Quorvan couldn&apos;t access the system resources needed to run it.</source>
        <translation>Quorvan konnte nicht auf die Systemressourcen zugreifen, die dafür nötig sind.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Möchtest du wissen, woran das liegen könnte? &lt;a href=&apos;#&apos;&gt;Mögliche Lösungen ansehen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>Ausnahmeliste</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>Diese Apps nicht bereinigen</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>App hinzufügen</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Keine Ausnahmen hinzugefügt</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Wichtige Apps unangetastet lassen</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>Möchtest du eine bestimmte App nicht bereinigen? &lt;a href=&apos;#&apos;&gt;App hinzufügen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>RAM cleaner</source>
        <translation>RAM-Reiniger</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>Steigere die Systemleistung, indem du unnötigen Arbeitsspeicher freigibst.&lt;br&gt;Nützlich nach langer Nutzung oder wenn viele Apps laufen.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>Bereinigung nötig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>%1 GB gesamt</translation>
    </message>
    <message>
        <source>Memory cleaned successfully</source>
        <translation>Arbeitsspeicher erfolgreich bereinigt</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>%1 GB RAM sind jetzt frei.</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>Arbeitsspeicher konnte nicht bereinigt werden</translation>
    </message>
    <message>
        <source>No process memory could be freed.</source>
        <translation>Von keinem Prozess konnte Speicher freigegeben werden.</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation>Serverüberwachung</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>Verfolge die Ping-Schwankungen deiner Verbindung in Echtzeit.</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>IP-Adresse </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>Protokolle ansehen</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>Alle Messwerte</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latenz</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Paketverlust</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 Min.</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 Min.</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 Min.</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 Min.</translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation>ms | Sekunden</translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation>Überwachung ausgeschaltet</translation>
    </message>
    <message>
        <source>Measure your connection without Quorvan. Data will appear.</source>
        <translation>Miss deine Verbindung ohne Quorvan. Hier erscheinen dann die Daten.</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>Ping-Verlauf der Server ansehen? &lt;a href=&quot;#&quot;&gt; Einschalten&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>Server hinzufügen</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP (Standard)</translation>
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
        <translation>Host oder Server-IP eingeben</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>Dieser Host wird bereits überwacht.</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>Versuche einen anderen Host oder eine andere IP-Adresse. &lt;a href=&quot;#&quot;&gt;Erneut versuchen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Not a valid host name or IP address.</source>
        <translation>Kein gültiger Hostname und keine gültige IP-Adresse.</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>Select a route for %1</source>
        <translation>Wähle eine Route für %1</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>Automatische Serverauswahl</translation>
    </message>
    <message>
        <source>Quorvan dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Quorvan wählt dynamisch die effizientesten Routen für deine Verbindung und optimiert sie anhand der Spielregion, weltweit oder nach Kontinent.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>Für geringere Latenz und mehr Stabilität, ohne den Standort des Spielservers kennen zu müssen.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>Manuelle Serverauswahl</translation>
    </message>
    <message>
        <source>You select the Quorvan server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>Du wählst den Quorvan-Server, der dem Spielserver am nächsten liegt, um deine Verbindung zu optimieren und die Latenz möglicherweise zu senken.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>Für geringere Latenz und mehr Stabilität oder um mit einem nahen Server eine bestimmte Region zu erzwingen.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>Auswahl eines Community-Servers</translation>
    </message>
    <message>
        <source>Quorvan dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Quorvan wählt dynamisch die effizientesten Routen für deine Verbindung und optimiert sie anhand der Region des Community-Servers.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>Für geringere Latenz und mehr Stabilität bei der Verbindung mit einem Community-Server.</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>Wann verwenden?</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>Wähle die Region, in der du spielst, und wir finden unseren nächstgelegenen Server.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>Wähle einen unserer Server in der Nähe des Servers, auf dem du spielst.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>Wähle einen der aufgeführten Community-Server, mit dem du dich verbinden möchtest.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>Was ist der Unterschied?</translation>
    </message>
    <message>
        <source>This %1 does not have automatic choice.</source>
        <translation>Für %1 gibt es keine automatische Auswahl.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Quorvan server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;Achtung.&lt;/b&gt; Damit die Verbindung stabil bleibt und die Latenz sinkt, musst du bei manueller Auswahl den Quorvan-Server wählen, der dem Spielserver am nächsten liegt, sonst verliert der Dienst an Wirkung.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Mehr erfahren </translation>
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
        <translation>Neues Spiel oder Programm anfragen</translation>
    </message>
    <message>
        <source>Request Game</source>
        <translation>Spiel anfragen</translation>
    </message>
    <message>
        <source>Monitor network activities to create a new game/program request</source>
        <translation>Überwache Netzwerkaktivitäten, um eine Anfrage für ein neues Spiel oder Programm zu erstellen</translation>
    </message>
    <message>
        <source>Official application name</source>
        <translation>Offizieller Name der Anwendung</translation>
    </message>
    <message>
        <source>Unofficial server</source>
        <translation>Inoffizieller Server</translation>
    </message>
    <message>
        <source>Unofficial Server Name</source>
        <translation>Name des inoffiziellen Servers</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Save request</source>
        <translation>Anfrage speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Metrics:</source>
        <translation>Messwerte:</translation>
    </message>
    <message>
        <source>Network analyzer</source>
        <translation>Netzwerkanalyse</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Verbindungsdiagnose</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Letztes Ergebnis</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>Ergebnis aus dem Verlauf</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Internetanbieter</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>Standort des Nutzers</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>Surfen im Web</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>Sprachanrufe</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>4K-Videostreaming</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>Videokonferenzen</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>Spielen mit niedriger Latenz</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>Zeigt, wie sich deine Verbindung bei verschiedenen Aktivitäten verhält, auch bei starker Netzwerkauslastung.</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latenz: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latenz (95. Perzentil): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>4K-Videostreaming</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Download: &gt; 25 Mb/s | Latenz (95. Perzentil): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latenz (95. Perzentil): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latenz (95. Perzentil): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>Unter idealen Bedingungen</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>Unter Last</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latenz</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>Zeigt, wie lange Daten zwischen deinem Gerät und dem Server unterwegs sind. Je niedriger die Latenz, desto schneller reagiert deine Verbindung.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>Ohne Last</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>Unter Last (Download)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>Unter Last (Upload)</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>Bufferbloat</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>Zeigt, wie deine Verbindung mit starkem Datenverkehr umgeht. Ein geringerer Latenzanstieg bedeutet mehr Stabilität.</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>Latenzanstieg &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>Latenzanstieg &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>Latenzanstieg &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>Latenzanstieg &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>Latenzanstieg &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>Latenzanstieg &gt;= 400 ms</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>Die Geschwindigkeit, mit der du Daten aus dem Internet empfängst, etwa beim Herunterladen von Dateien oder beim Streamen von Videos. Je höher sie ist, desto schneller erreichst du Online-Inhalte.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>Die Geschwindigkeit, mit der du Daten ins Internet sendest, etwa beim Hochladen von Dateien oder beim Livestreaming. Ein schnellerer Upload bedeutet schnelleres Hochladen.</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>Verbrauchte Daten:</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>Durchschnittlicher Ping:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>Jitter:</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>UDP (User Datagram Protocol)</source>
        <translation>UDP (User Datagram Protocol)</translation>
    </message>
    <message>
        <source>UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It&apos;s great for activities that need speed and can handle small losses, like online gaming and live streaming.</source>
        <translation>UDP ist ein Protokoll, das Daten schnell sendet, ohne zu prüfen, ob jedes Stück richtig ankommt. Es eignet sich für Aktivitäten, die Tempo brauchen und kleine Verluste verkraften, etwa Onlinespiele und Livestreaming.</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>TCP (Transmission Control Protocol)</source>
        <translation>TCP (Transmission Control Protocol)</translation>
    </message>
    <message>
        <source>TCP ensures all data arrives safely and in the correct order. It&apos;s more reliable but a bit slower than UDP, making it perfect for activities like web browsing or downloading files.</source>
        <translation>TCP sorgt dafür, dass alle Daten sicher und in der richtigen Reihenfolge ankommen. Es ist zuverlässiger, aber etwas langsamer als UDP und damit ideal zum Surfen im Web oder zum Herunterladen von Dateien.</translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>ICMP (Internet Control Message Protocol)</source>
        <translation>ICMP (Internet Control Message Protocol)</translation>
    </message>
    <message>
        <source>ICMP is a protocol used to check the status of the network, like when you &apos;ping&apos; to test your connection. It&apos;s not used to transmit data like UDP and TCP but helps diagnose network issues.</source>
        <translation>ICMP ist ein Protokoll, mit dem der Zustand des Netzwerks geprüft wird, etwa wenn du deine Verbindung mit „ping“ testest. Es überträgt keine Daten wie UDP und TCP, hilft aber, Netzwerkprobleme zu erkennen.</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation>Durchschnittliche Latenz</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>Pakete</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>Anzahl der gesendeten und empfangenen Pakete.</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Paketverlust</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>MTR-Statistik</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Routing</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>Zeigt die Stationen, die deine Verbindung bis zum Server durchläuft. So erkennst du Verlangsamungen oder Datenverluste unterwegs.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>Die Latenz (auch Ping) ist die Zeit, die Daten von deinem Gerät zum Server und zurück brauchen. Eine niedrigere Latenz bedeutet schnellere Reaktionen.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Verlust</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bester</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Schlechtester</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>DNS server status</source>
        <translation>Status des DNS-Servers</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>DNS übersetzt die Adressen der Websites, die du aufrufst. Hier siehst du, wie schnell dein DNS-Server antwortet und ob er richtig und zügig arbeitet.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>Durchschnittliche Antwortzeit</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Antwortet nicht</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Langsamster</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Schnellster</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Quorvan server</source>
        <translation>Quorvan-Server</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>Durchschnittlicher Ping</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>Niedrigster Ping</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>Höchster Ping</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>Letzter Ping</translation>
    </message>
</context>
<context>
    <name>RouteSettingsCard</name>
    <message>
        <source>Real-time optimization</source>
        <translation>Echtzeitoptimierung</translation>
    </message>
    <message>
        <source>Calculates in real time which are the best routes for your connection. Ensures that the best route is being used</source>
        <translation>Berechnet in Echtzeit die besten Routen für deine Verbindung. Stellt sicher, dass immer die beste Route genutzt wird</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>Intelligente Optimierung</translation>
    </message>
    <message>
        <source>Analyze only the routes that can be efficient for your connection</source>
        <translation>Nur die Routen analysieren, die für deine Verbindung effizient sein können</translation>
    </message>
    <message>
        <source>Enable high priority QoS</source>
        <translation>QoS mit hoher Priorität einschalten</translation>
    </message>
    <message>
        <source>By activating QoS, applications that are using Quorvan will have better performance due to traffic control</source>
        <translation>Mit QoS erhalten Anwendungen, die Quorvan nutzen, durch Verkehrssteuerung eine bessere Leistung</translation>
    </message>
    <message>
        <source>Allow dual routes</source>
        <translation>Doppelte Routen erlauben</translation>
    </message>
    <message>
        <source>Allows the sending of packets with the destination server, in two simultaneous routes, optimizing the delivery of information</source>
        <translation>Sendet Pakete an den Zielserver über zwei Routen gleichzeitig und optimiert so die Zustellung der Daten</translation>
    </message>
    <message>
        <source>Enable high UDP ports</source>
        <translation>Hohe UDP-Ports verwenden</translation>
    </message>
    <message>
        <source>Use high UDP ports, useful in NAT/Firewall environments</source>
        <translation>Hohe UDP-Ports verwenden, nützlich in NAT- und Firewall-Umgebungen</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatisch (empfohlen)</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>Legacy – NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Beta – WFP</translation>
    </message>
    <message>
        <source>Route settings</source>
        <translation>Routeneinstellungen</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Accuracy in route optimization</source>
        <translation>Genauigkeit der Routenoptimierung</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Protocols for routes analysis</source>
        <translation>Protokolle für die Routenanalyse</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>Netzwerkprotokoll</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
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
        <translation>IP-Version</translation>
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
        <translation>Paketumleitungsmethode</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>Windows-Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>This option resets Network Shell and IPConfig settings back to default.</source>
        <translation>Setzt Network Shell und IPConfig auf die Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Netzwerkeinstellungen zurücksetzen</translation>
    </message>
</context>
<context>
    <name>RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>Hergestellt</translation>
    </message>
</context>
<context>
    <name>ScannerCard</name>
    <message>
        <source>Requirement</source>
        <translation>Anforderung</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Mehr erfahren&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Export result</source>
        <translation>Ergebnis exportieren</translation>
    </message>
    <message>
        <source>Share on social media.</source>
        <translation>In sozialen Medien teilen.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>ZEIG ES HER!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>Tolle Werte?</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>Zeig sie!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>Verbindungsprobleme?</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>Sag es deinen Freunden!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>Instabiles Gameplay?</translation>
    </message>
    <message>
        <source>Optimize with Quorvan!</source>
        <translation>Optimiere mit Quorvan!</translation>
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
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Routing</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>Frühere Scanner-Ergebnisse</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Ergebnisse ansehen</translation>
    </message>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>DNS-Auflösung wird geprüft</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>Antwortzeit des DNS-Servers wird geprüft...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>Durchschnittliche Geschwindigkeit der DNS-Auflösung wird gemessen...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>Serverstandort wird ermittelt...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>Protokolllatenz wird geprüft</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>Jitter wird gemessen, um die Datenübertragung zu bewerten...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>Durchschnittliche Latenz jedes Protokolls wird geprüft...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>Paketübertragungsraten werden verfolgt...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>Paketverlust wird gemessen, um die Verbindung zu prüfen...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>Verbindungsleistung wird gemessen</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>Bufferbloat wird gemessen ...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>Latenz ohne Last, beim Download und beim Upload wird geprüft...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>Leistung beim Surfen, bei Anrufen und beim Spielen wird analysiert...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>Download-Geschwindigkeit wird gemessen...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>Upload-Geschwindigkeit wird geprüft...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>Datenrouting wird analysiert</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>Latenz jeder Route wird gemessen...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>Paketverlust an jedem Hop wird verfolgt...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>Gesendete und empfangene Daten werden überwacht...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>Antwortzeiten werden bewertet...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>Routen mit hoher Latenz werden ermittelt...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>Scanner abgeschlossen</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>Sieh dir jetzt deine Ergebnisse an</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>Scanner fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>Konfiguration wird abgerufen...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>Serverliste wird abgerufen...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>Bester Server wird nach Ping ausgewählt...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>Bufferbloat-Test wird gestartet...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>Download-Test wird gestartet...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>Download-Geschwindigkeit wird getestet...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>Upload-Test wird gestartet...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>Upload-Geschwindigkeit wird getestet...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation>Was möchtest du analysieren?</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>Wähle, welche Aspekte deiner Internetverbindung analysiert werden sollen. Entferne die Haken bei allem, was du nicht brauchst, oder lass alles ausgewählt für eine vollständige Netzwerkdiagnose.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>DNS-Auflösung prüfen</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>Prüfe, ob dein aktueller DNS-Server funktioniert. Er sorgt für schnellen, sicheren Zugriff auf Spielserver.</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>DNS-Auflösung</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>Wenn du ein Spiel startest, wandelt dein Gerät Domainnamen sofort in IP-Adressen um und verbindet dich nahtlos mit den Spielservern.

Eine schnelle DNS-Auflösung hält dich ohne Verzögerung im Spiel.

Sie ist entscheidend für ein flüssiges Spielerlebnis, bei dem jede Sekunde zählt.</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>Verbindungsleistung messen</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>Prüfe deine Verbindungsgeschwindigkeit und bewerte die wichtigsten Faktoren ihrer Qualität für schnelles, verzögerungsfreies und flüssiges Gameplay.</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Verbindungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>Die Verbindungsgeschwindigkeit misst, wie schnell Daten von deinem Gerät zu den Spielservern gelangen.

Mehr Geschwindigkeit bedeutet flüssigeres Gameplay, bei dem deine Aktionen in Echtzeit ankommen.

Der Durchsatz zeigt, wie gut deine Verbindung große Datenmengen in intensiven Matches bewältigt, damit du vorn bleibst.</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>Protokolllatenz prüfen</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>Bewerte Stabilität und Leistung der Verbindung mit UDP, TCP und ICMP, indem Latenz, Jitter und Paketverlust gemessen werden.</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>Verbindungsqualität</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>Bei der Verbindungsqualität geht es nicht nur um Geschwindigkeit, sondern auch um Zuverlässigkeit und Beständigkeit.

Ein niedriger Ping sorgt für schnellere Reaktionen.

Die Prüfung auf Paketverlust stellt sicher, dass deine Daten den Server erreichen, und verhindert Verbindungsabbrüche.

Messungen von Jitter und Bufferbloat sorgen dafür, dass deine Verbindung stabil bleibt und dein Gameplay flüssig und gleichmäßig läuft.</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>Datenrouting analysieren</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>Untersuche den Weg deiner Daten auf Engpässe. Überwache außerdem die Verbindung zwischen Netzwerkstandorten.</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>Datenrouting</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>Das Datenrouting zeigt den Weg deiner Daten zu den Spielservern und zurück und hält deine Verbindung flüssig und verzögerungsfrei.

Werkzeuge wie MTR verfolgen diesen Weg und finden Engpässe, die dich bremsen könnten.

Indem wir diese Routen optimieren, verringern wir Verzögerungen und sorgen für flüssiges, reaktionsschnelles Gameplay.</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>View history</source>
        <translation>Verlauf ansehen</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>Scanner starten</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>Export fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>Export abgeschlossen!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>Scanner-Ergebnis als PNG gespeichert.</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Verbindungsdiagnose</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>Scanne dein Netzwerk, um mögliche Probleme zu finden und die Leistung zu analysieren.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Ergebnis exportieren</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>Noch kein Scan durchgeführt</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Quorvan. Data will appear.</source>
        <translation>Starte den Scanner, um deine Verbindung ohne Quorvan zu analysieren. Hier erscheinen dann die Daten.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>Bereit? &lt;a href=&quot;#&quot;&gt;Scanner starten&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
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
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Sprachchat</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulator</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>interface_order_%1</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>Bitte warte oder &lt;a href=&quot;%1&quot;&gt; fahre ohne automatische Anmeldung fort &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>Dein Zugang wird geprüft</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation>Etwas ist schiefgelaufen!</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>Dieser Server kann nicht hinzugefügt werden. Bitte versuche es erneut oder wende dich an den Support.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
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
        <translation>Ping</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Niedrigster</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Höchster</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Paketverlust</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>Spitzen</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation>EIGENE REGIONEN</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>REGIONEN</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>SERVER</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>Nach einer Region suchen</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>Nach einem Server suchen</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>ERGEBNISSE</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Nicht das, was du erwartet hast? &lt;a href=&quot;#&quot;&gt; Hilfe-Center &lt;/a&gt;</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Empfohlen)</translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation>Ping aktualisieren</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Sprachchat</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulator</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Community-Server</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Netzwerkanalyse</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>PC-Boost</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Multi-Internet</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Traffic Shaper</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hilfe-Center</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Community servers</source>
        <translation>Community-Server</translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>Die Konfiguration des Geschwindigkeitstests konnte nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>Ungültige Konfiguration des Geschwindigkeitstests</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>Es konnten keine Testserver abgerufen werden</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>Die Testserver haben nicht geantwortet</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>Die Adresse des Testservers konnte nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>Beim Download-Test wurden keine Daten übertragen</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>Der Download-Vortest ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>Beim Upload-Test wurden keine Daten übertragen</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>Der Upload-Vortest ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;%1&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;%1&apos;&gt;without Quorvan.&lt;/font&gt;</source>
        <translation>Sieh dir an, wie &lt;font color=&apos;%1&apos;&gt; deine Verbindung &lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;ohne Quorvan&lt;/font&gt; abschneidet.</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;%1&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;%1&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;%1&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;%1&apos;&gt;free.&lt;/font&gt;</source>
        <translation>Mach weiter und &lt;font color=&apos;%1&apos;&gt;entdecke &lt;/font&gt; die Probleme, die &lt;font color=&apos;%1&apos;&gt;wir dir &lt;/font&gt; mit unseren &lt;font color=&apos;%1&apos;&gt;drei starken Werkzeugen &lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;kostenlos&lt;/font&gt; aufzeigen.</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;%1&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;%1&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>Du weißt nicht, was dein &lt;font color=&apos;%1&apos;&gt;Internet&lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;ausbremst&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;%1&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;%1&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>Verloren in &lt;font color=&apos;%1&apos;&gt;technischen Details &lt;/font&gt;beim Versuch, &lt;font color=&apos;%1&apos;&gt;deine Verbindung zu verstehen&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;%1&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>Kann dein &lt;font color=&apos;%1&apos;&gt;Internet&lt;/font&gt;tarif &lt;font color=&apos;%1&apos;&gt;mit deinem Gaming mithalten&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;%1&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;%1&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>Du weißt nicht, &lt;font color=&apos;%1&apos;&gt;was &lt;/font&gt; deine Verbindung &lt;font color=&apos;%1&apos;&gt; bei verschiedenen Aktivitäten beeinflusst&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;%1&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;%1&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>Keine Lust, &lt;font color=&apos;%1&apos;&gt;Servern beizutreten&lt;/font&gt;, nur &lt;font color=&apos;%1&apos;&gt;um später einen hohen Ping festzustellen&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;%1&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;%1&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>Probierst du &lt;font color=&apos;%1&apos;&gt;mehrere Server &lt;/font&gt; aus, nur um den &lt;font color=&apos;%1&apos;&gt;besten Ping &lt;/font&gt; zu finden?</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>Optimiert</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>Windows-Leistungsindikatoren ausschalten</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Schaltet die Windows-Überwachung aus und gibt CPU-Ressourcen für mehr Spielleistung frei.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>Wenn du beim Spielen gern detaillierte Leistungsstatistiken siehst oder die Leistung deines PCs oft anpasst, lässt du die Überwachung vielleicht lieber eingeschaltet.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>Maximale Leistung für Spiele</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>Gibt der Verarbeitung des Spiels Vorrang und verringert den Einfluss anderer Programme.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>Wenn dein Rechner ohnehin ein Biest ist, das alles auf Ultra schafft, merkst du vielleicht gar keinen Unterschied. Aber wer will schon Energie sparen, oder?</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>Minimale Priorität für Hintergrundprozesse</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>Senkt die Priorität von Hintergrunddiensten und gibt mehr Ressourcen für das Spiel frei.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>Wenn du neben dem Spiel oft rechenintensive Programme nutzt (etwa zum Aufnehmen oder Streamen), kann die minimale Priorität deren Leistung beeinträchtigen.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>Energiesparen des Netzwerks ausschalten</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>Schaltet die Energiesparfunktionen des Netzwerks aus, um die Verbindungsstabilität zu verbessern.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>Wenn du nur surfst oder Streams schaust, kann ein wenig Energiesparen sinnvoll sein. Wenn du aber gewinnen willst, steht dir der Energiesparmodus womöglich im Weg.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>Game-Bar-Hintergrundaufnahmen ausschalten</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>Schaltet automatische Aufnahmen und Mitschnitte aus, um Ressourcen freizugeben und die FPS zu erhöhen.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>Wenn du deine besten Spielzüge gern automatisch aufnimmst und keinen epischen Clip verpassen willst, lässt du diese Funktion vielleicht lieber eingeschaltet.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>Alle Kerne aktiv halten</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>Hält alle CPU-Kerne aktiv, um maximale Leistung zu sichern.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>Wenn du Energie sparen willst und etwas weniger Anspruchsvolles spielst, brauchst du vielleicht nicht ständig alle Kerne.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>NTFS-Zugriffszeitstempel ausschalten</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>Schaltet die Protokollierung zuletzt verwendeter Dateien aus, um die Datenträgerleistung zu verbessern.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>Wenn du deinen PC zum Arbeiten mit vielen Dateien nutzt und den Zugriffsverlauf zum Ordnen oder Sichern brauchst, lässt du dies besser eingeschaltet.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>SuperFetch ausschalten</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>Schalte SuperFetch aus, um mehr RAM für das Spiel freizugeben.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>Wenn du oft schnell zwischen mehreren Programmen und Spielen wechselst, laden diese nach dem Ausschalten langsamer, wenn sie nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>Windows-Dateiindizierung ausschalten</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Schalte die Windows-Dateiindizierung aus und entlaste den Datenträger für andere Aufgaben.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>Wenn du Dateien auf deinem PC oft über die Schnellsuche findest und bei der Arbeit darauf angewiesen bist, lässt du die Indizierung vielleicht lieber eingeschaltet.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>Modus für ultimative Leistung</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>Energiesparplan „Ultimative Leistung“ einschalten.</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>Wenn du einen Laptop ohne Netzteil nutzt oder den Energieverbrauch senken musst, kann diese Funktion den Stromverbrauch deutlich erhöhen und die Akkulaufzeit verkürzen.</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>Starte deinen Computer neu, um die Änderungen anzuwenden.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>After restarting, you will be able to enable the in-game overlay.</source>
        <translation>Nach dem Neustart kannst du das Spiel-Overlay einschalten.</translation>
    </message>
    <message>
        <source>Network restart</source>
        <translation>Netzwerkneustart</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes.</source>
        <translation>Deine Internetverbindung wird kurz neu gestartet, um diese Änderungen anzuwenden.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Möchtest du fortfahren?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes, restart</source>
        <translation>Ja, neu starten</translation>
    </message>
    <message>
        <source>You will need to restart your computer</source>
        <translation>Du musst deinen Computer neu starten</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>Funktion nicht verfügbar</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>Nicht empfohlen, wenn ...</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>Prozess</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Erkannt</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>Gesendete Pakete</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>Empfangene Pakete</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>Angemeldet bleiben.</translation>
    </message>
    <message>
        <source>Network Reset</source>
        <translation>Netzwerk zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Ja, zurücksetzen</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <source>Traffic Shaper</source>
        <translation>Traffic Shaper</translation>
    </message>
    <message>
        <source>Speed limit applied</source>
        <translation>Geschwindigkeitslimit angewendet</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Quorvan</source>
        <translation>Begrenzt die Geschwindigkeit von Verbindungen außerhalb von Quorvan</translation>
    </message>
    <message>
        <source>Traffic shaper disabled</source>
        <translation>Traffic Shaper ausgeschaltet</translation>
    </message>
    <message>
        <source>Limit your speed connections outside Quorvan.</source>
        <translation>Begrenze die Geschwindigkeit deiner Verbindungen außerhalb von Quorvan.</translation>
    </message>
    <message>
        <source>This will not affect your route optimizations. &lt;a href=&quot;#&quot;&gt; Enable &lt;/a&gt;</source>
        <translation>Das beeinflusst deine Routenoptimierungen nicht. &lt;a href=&quot;#&quot;&gt; Einschalten &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Traffic Shapper is not supported in NDIS mode</source>
        <translation>Der Traffic Shaper wird im NDIS-Modus nicht unterstützt</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;#&quot;&gt; General settings &lt;/a&gt; to use Traffic Shaper.</source>
        <translation>Wechsle in den &lt;a href=&quot;#&quot;&gt; allgemeinen Einstellungen &lt;/a&gt; in den WFP-Modus, um den Traffic Shaper zu nutzen.</translation>
    </message>
    <message>
        <source>Download limit (MB/s)</source>
        <translation>Download-Limit (MB/s)</translation>
    </message>
    <message>
        <source>Upload limit (MB/s)</source>
        <translation>Upload-Limit (MB/s)</translation>
    </message>
    <message>
        <source>Limit only if my proxy is slow</source>
        <translation>Nur begrenzen, wenn mein Proxy langsam ist</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>Möchtest du die Einstellungen wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Limits are whole MB/s up to 4095: download %1, upload %2.</source>
        <translation>Limits sind ganze MB/s bis 4095: Download %1, Upload %2.</translation>
    </message>
    <message>
        <source>No speed limit applied</source>
        <translation>Kein Geschwindigkeitslimit angewendet</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Restore Window</source>
        <translation>Fenster wiederherstellen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>UsageSettingsCard</name>
    <message>
        <source>Start automatically with Windows</source>
        <translation>Automatisch mit Windows starten</translation>
    </message>
    <message>
        <source>Quorvan will start automatically with Windows</source>
        <translation>Quorvan startet automatisch mit Windows</translation>
    </message>
    <message>
        <source>Activate when starting Quorvan</source>
        <translation>Beim Start von Quorvan aktivieren</translation>
    </message>
    <message>
        <source>Quorvan will be activated automatically when started</source>
        <translation>Quorvan wird beim Start automatisch aktiviert</translation>
    </message>
    <message>
        <source>Minimize Quorvan to tray on close</source>
        <translation>Quorvan beim Schließen in den Infobereich minimieren</translation>
    </message>
    <message>
        <source>When I click close, Quorvan will be running in the background in the tray</source>
        <translation>Wenn ich auf Schließen klicke, läuft Quorvan im Hintergrund im Infobereich weiter</translation>
    </message>
    <message>
        <source>Display a notification when an application is connected via Quorvan</source>
        <translation>Benachrichtigung anzeigen, wenn eine Anwendung über Quorvan verbunden ist</translation>
    </message>
    <message>
        <source>When an application, which has an active route in Quorvan, is started, a notification will be displayed via Windows</source>
        <translation>Wenn eine Anwendung mit aktiver Route in Quorvan gestartet wird, zeigt Windows eine Benachrichtigung an</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Hotkeys</translation>
    </message>
    <message>
        <source>Decreases response time between keyboard keys through operating system settings.</source>
        <translation>Verkürzt die Reaktionszeit zwischen Tastaturtasten über Einstellungen des Betriebssystems.</translation>
    </message>
    <message>
        <source>Shortcut to stop all connections</source>
        <translation>Tastenkürzel zum Beenden aller Verbindungen</translation>
    </message>
    <message>
        <source>When pressing the hotkeys, active game connections that are in the foreground will be instantly interrupted</source>
        <translation>Beim Drücken der Hotkeys werden aktive Spielverbindungen im Vordergrund sofort unterbrochen</translation>
    </message>
    <message>
        <source>Usage settings</source>
        <translation>Nutzungseinstellungen</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>Überwachung der Hardwaredaten</translation>
    </message>
    <message>
        <source>Tracks your system&apos;s CPU, GPU and RAM performance in real-time. If disabled, you won&apos;t be able to use the overlay feature.</source>
        <translation>Verfolgt die Leistung von CPU, GPU und RAM deines Systems in Echtzeit. Wenn ausgeschaltet, kannst du das Overlay nicht nutzen.</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>Wir raten davon ab, nur eine Route zu nutzen, außer bei begrenzter Bandbreite. &lt;b&gt; Dein Spielerlebnis kann darunter leiden &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Quorvan cannot capture games: it found no folder of your own for its capture socket (%1). Set XDG_RUNTIME_DIR to a private folder of yours before starting Quorvan, then enable the proxy again.</source>
        <translation>Quorvan kann keine Spiele erfassen: Es hat keinen eigenen Ordner für seinen Erfassungs-Socket gefunden (%1). Setze XDG_RUNTIME_DIR vor dem Start von Quorvan auf einen privaten Ordner von dir und schalte den Proxy dann wieder ein.</translation>
    </message>
</context>
</TS>
