<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutQuorvan</name>
    <message>
        <source>Games Added in the Last Month</source>
        <translation>Juegos añadidos en el último mes</translation>
    </message>
    <message>
        <source>Total Games Supported</source>
        <translation>Total de juegos compatibles</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>Total de conexiones esta semana</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>Número de servidores</translation>
    </message>
    <message>
        <source>About Quorvan</source>
        <translation>Acerca de Quorvan</translation>
    </message>
</context>
<context>
    <name>AccountDetailsCard</name>
    <message>
        <source>Account details</source>
        <translation>Datos de la cuenta</translation>
    </message>
    <message>
        <source>Benefit Provider</source>
        <translation>Proveedor del beneficio</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>Suscripción</translation>
    </message>
    <message>
        <source>Account status</source>
        <translation>Estado de la cuenta</translation>
    </message>
    <message>
        <source>Unlimited Access</source>
        <translation>Acceso ilimitado</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>¡Lista de permitidos actualizada!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>%1 %2 añadido a la lista de permitidos.</translation>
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
        <translation>Añadir app</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Deja intactas tus apps esenciales</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>Proceso en ejecución</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Buscar archivo</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>Elegir entre los procesos activos</translation>
    </message>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>Selecciona un archivo .exe o arrástralo y suéltalo aquí</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>Añadir a la lista de permitidos</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>Usar primero rutas locales</translation>
    </message>
    <message>
        <source>Quorvan will give preference to routes from your location</source>
        <translation>Quorvan dará preferencia a las rutas desde tu ubicación</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>Preferir rutas IPv6</translation>
    </message>
    <message>
        <source>Quorvan will give preference to IPv6 routes</source>
        <translation>Quorvan dará preferencia a las rutas IPv6</translation>
    </message>
    <message>
        <source>Download from Quorvan CDN</source>
        <translation>Descargar desde la CDN de Quorvan</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>Usar un servidor de juego concreto</translation>
    </message>
    <message>
        <source>Tandora® routes</source>
        <translation>Rutas Tandora®</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>Rutas TCP</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>Rutas UDP</translation>
    </message>
</context>
<context>
    <name>AffiliateLink</name>
    <message>
        <source>My affiliate link</source>
        <translation>Mi enlace de afiliado</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Enlace copiado al portapapeles</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US West</source>
        <translation>EE. UU. Oeste</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>N. California / us-west-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>US East</source>
        <translation>EE. UU. Este</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>N. Virginia / us-east-1</translation>
    </message>
    <message>
        <source>Europe West</source>
        <translation>Europa Oeste</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>Irlanda / eu-west-1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>EU</translation>
    </message>
    <message>
        <source>Europe Central</source>
        <translation>Europa Central</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>Fráncfort / eu-central-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE</source>
        <translation>Asia Pacífico NE</translation>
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
        <translation>Sudamérica</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>Ciudad del Cabo / af-south-1</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Oriente Medio</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>Baréin / me-south-1</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>ME</translation>
    </message>
    <message>
        <source>Asia Pacific S</source>
        <translation>Asia Pacífico S</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>Bombay / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE</source>
        <translation>Asia Pacífico SE</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>Sídney / ap-southeast-2</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not open URL %1 in your browser.</source>
        <translation>No se pudo abrir la URL %1 en tu navegador.</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Cannot create a private folder for the update in %1</source>
        <translation>No se puede crear una carpeta privada para la actualización en %1</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Error en la actualización</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>Error del registro de apps</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <source>&lt;b&gt;Enter the arena!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡Entra en la arena!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show your skills in the &lt;b&gt;1st &lt;/b&gt; national &lt;b&gt;tournament&lt;/b&gt; &lt;br&gt; and &lt;b&gt;compete for cash prizes.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvan Champs:&lt;/b&gt; where champions connect!</source>
        <translation>Demuestra tus habilidades en el &lt;b&gt;1.er &lt;/b&gt; &lt;b&gt;torneo&lt;/b&gt; nacional &lt;br&gt; y &lt;b&gt;compite por premios en metálico.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvan Champs:&lt;/b&gt; ¡donde los campeones se conectan!</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>Para ti</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>Este juego no tiene selección de servidor %1.</translation>
    </message>
    <message>
        <source>automatic</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>automática</translation>
    </message>
    <message>
        <source>manual</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>manual</translation>
    </message>
    <message>
        <source>community</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>de la comunidad</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>Servidor de la comunidad</translation>
    </message>
</context>
<context>
    <name>ComboBoxLocale</name>
    <message>
        <source>Language changed</source>
        <translation>Idioma cambiado</translation>
    </message>
</context>
<context>
    <name>ComboBoxWindowSize</name>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>Máx. (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>Mín. (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>Tamaño de ventana cambiado</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>Protocolo TCP</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>Protocolo UDP</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>El protocolo orientado a conexión ofrece una comunicación fiable con muchas funciones.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>El protocolo de transporte en tiempo real sin conexión comunica más rápido, pero es menos fiable.</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>Community Servers</source>
        <translation>Servidores de la comunidad</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Aventura</translation>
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
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>Cooperativo</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Lucha</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>Hack and Slash</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Terror</translation>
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
        <translation>Carreras</translation>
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
        <translation>Disparos</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>Soulslike</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Deportes</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Estrategia</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>Supervivencia</translation>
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
        <translation>Por turnos</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Cómo funciona</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>Explora y juega</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Quorvan optimization, ensuring better network performance for private games.</source>
        <translation>Juega en los mejores servidores de la comunidad con la optimización gratuita de Quorvan y un mejor rendimiento de red en partidas privadas.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Más nuevos</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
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
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>Nada coincide con tu búsqueda o tus filtros.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>Explora otras opciones. &lt;a href=&quot;#&quot;&gt;Ver todos los juegos&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Official website</source>
        <translation>Sitio web oficial</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>Optimizar servidor</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>Ir a Conexiones</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>ConnectionBook</name>
    <message>
        <source>Connection not optimized</source>
        <translation>Conexión no optimizada</translation>
    </message>
    <message>
        <source>Your game&apos;s Quorvan server could not be reached, so its connection was not optimized. Quorvan tries again with the game&apos;s next connection; if this goes on, check your internet connection.</source>
        <translation>No se pudo llegar al servidor Quorvan de tu juego, así que su conexión no se optimizó. Quorvan lo intentará de nuevo con la próxima conexión del juego; si sigue ocurriendo, comprueba tu conexión a internet.</translation>
    </message>
</context>
<context>
    <name>ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 connection details</source>
        <translation>Detalles de la conexión de %1</translation>
    </message>
    <message>
        <source>General Status</source>
        <translation>Estado general</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>Servidor Quorvan</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Servidor del juego</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>Protocolo / Puerto</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>Ping más alto</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>Ping más bajo</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>Último ping</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>Ping medio</translation>
    </message>
    <message>
        <source>Data Connection</source>
        <translation>Conexión de datos</translation>
    </message>
    <message>
        <source>Bytes Sent</source>
        <translation>Bytes enviados</translation>
    </message>
    <message>
        <source>Bytes Received</source>
        <translation>Bytes recibidos</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Ping graph</source>
        <translation>Gráfico de ping</translation>
    </message>
    <message>
        <source>Route Details</source>
        <translation>Detalles de la ruta</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
</context>
<context>
    <name>ConnectionsClosed</name>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>Servidor Quorvan</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Servidor del juego</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibidos</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi Internet activado</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Estamos usando más de una conexión a la vez para optimizar tus aplicaciones y evitar interrupciones en tus sesiones.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>Detalles de la conexión</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No active connections</source>
        <translation>No hay conexiones activas</translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>Optimiza para mejorar el rendimiento. Los datos aparecerán aquí.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>¿Necesitas ayuda? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>¿Dónde quieres comprobar el ping?</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don’t need, or keep all selected to check all available servers.</source>
        <translation>Selecciona qué juego y qué servidores analizar. Desmarca los que no necesites o déjalos todos seleccionados para comprobar todos los servidores disponibles.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>%1 regiones de servidores disponibles</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>Cambiar de juego</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Región del servidor</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>Ubicaciones de los servidores</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Medición de ping no disponible</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Puede deberse a un problema del servidor o a un error temporal. Inténtalo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation>Protocolo del servidor</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automático (recomendado)</translation>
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
        <translation>Reiniciando el proxy</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Borrar excepciones</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> ¿Seguro que quieres borrar esas excepciones? </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>¿Seguro que quieres restablecer los ajustes?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Tamaño de la ventana</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Selecciona una tecla</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>Tendrás que reiniciar el ordenador</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>Función no disponible</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation>Descubre el Analizador de red</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>Conócelo</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Escáner</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>Tiempo real</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>Comprobación de ping</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>¿Qué es?</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>Puerta de enlace: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>No se encuentra la puerta de enlace: %1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>Pico detectado (%1 ms)</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>Pérdida de paquetes detectada</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>La resolución DNS ha superado el tiempo de espera</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>Error al buscar el host %1: %2</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Network Analyzer</source>
        <translation>Analizador de red</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Cómo funciona</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Escáner</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>Supervisión en tiempo real</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>Ping para juegos</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Exportar resultado</translation>
    </message>
    <message>
        <source>The diagnostics server %1 accepted the connection but did not answer. Make sure that %1 is a diagnostics server and that it runs, then start again.</source>
        <translation>El servidor de diagnóstico %1 aceptó la conexión pero no respondió. Asegúrate de que %1 es un servidor de diagnóstico y de que está en marcha, y vuelve a iniciar.</translation>
    </message>
    <message>
        <source>The diagnostics server %1 did not answer. Make sure that the address is right and that the server runs, then start again.</source>
        <translation>El servidor de diagnóstico %1 no respondió. Asegúrate de que la dirección es correcta y de que el servidor está en marcha, y vuelve a iniciar.</translation>
    </message>
    <message>
        <source>The address of the diagnostics server %1 was not found. Make sure that the address is right.</source>
        <translation>No se encontró la dirección del servidor de diagnóstico %1. Asegúrate de que la dirección es correcta.</translation>
    </message>
    <message>
        <source>The diagnostics server %1 closed the connection without answering.</source>
        <translation>El servidor de diagnóstico %1 cerró la conexión sin responder.</translation>
    </message>
    <message>
        <source>The diagnostics server %1 cannot be reached (%2). Make sure that the address is right and that the server runs, then start again.</source>
        <translation>No se puede llegar al servidor de diagnóstico %1 (%2). Asegúrate de que la dirección es correcta y de que el servidor está en marcha, y vuelve a iniciar.</translation>
    </message>
    <message>
        <source>Connecting to the diagnostics server %1:%2 was cancelled.</source>
        <translation>Se canceló la conexión con el servidor de diagnóstico %1:%2.</translation>
    </message>
    <message>
        <source>The connection to the diagnostics server was lost (%1). The log is no longer sent to it.</source>
        <translation>Se perdió la conexión con el servidor de diagnóstico (%1). El registro ya no se le envía.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>Supervisión iniciada</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Supervisión detenida</translation>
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
        <translation>Destino</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Game route diagram</source>
        <translation>Diagrama de ruta del juego</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>Actualizar diagrama</translation>
    </message>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>Diagrama actualizado correctamente.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>No se ha podido actualizar el diagrama. Inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi Internet activado</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Estamos usando más de una conexión a la vez para optimizar tus aplicaciones y evitar interrupciones en tus sesiones.</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>Ping estimado (%1)</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>Ping estimado</translation>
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
        <translation>Destino</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>Servidor Quorvan</translation>
    </message>
</context>
<context>
    <name>DiscordModal</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>See tutorial</source>
        <translation>Ver tutorial</translation>
    </message>
    <message>
        <source>AI Route Optimization</source>
        <translation>Optimización de rutas con IA</translation>
    </message>
    <message>
        <source>Always have the best connection routes by automatically prioritizing the fastest paths between you and the game server. Ensure lower ping and greater stability.</source>
        <translation>Ten siempre las mejores rutas de conexión: se priorizan automáticamente los caminos más rápidos entre tú y el servidor del juego. Menos ping y más estabilidad.</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>Servidores de la comunidad</translation>
    </message>
    <message>
        <source>Play on community-created private servers, using optimized routes between you and the game server.</source>
        <translation>Juega en servidores privados creados por la comunidad, con rutas optimizadas entre tú y el servidor del juego.</translation>
    </message>
    <message>
        <source>FPS
Boost</source>
        <translation>FPS
Boost</translation>
    </message>
    <message>
        <source>With smart adjustments, FPS Boost tweaks advanced system settings and frees up resources to prioritize game performance, helping your PC deliver more than you expect.</source>
        <translation>Con ajustes inteligentes, FPS Boost modifica opciones avanzadas del sistema y libera recursos para priorizar el rendimiento del juego, ayudando a tu PC a rendir más de lo que esperas.</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Analizador de red</translation>
    </message>
    <message>
        <source>Scan your network to detect problems and perform a performance analysis, view ping of multiple game servers by region, monitor the connection to the server in real time, tracking latency, jitter and packet loss.</source>
        <translation>Escanea tu red para detectar problemas y analizar el rendimiento, consulta el ping de varios servidores de juego por región y supervisa en tiempo real la conexión con el servidor: latencia, jitter y pérdida de paquetes.</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>Multi Internet</translation>
    </message>
    <message>
        <source>Do you have more than one internet connection? Multi Internet identifies the best available network  to prevent drops and fluctuations. Ensure maximum stability for your gameplay to flow without interruptions!</source>
        <translation>¿Tienes más de una conexión a Internet? Multi Internet identifica la mejor red disponible  para evitar cortes y fluctuaciones. ¡Máxima estabilidad para que tu partida fluya sin interrupciones!</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Traffic Shaper</translation>
    </message>
    <message>
        <source>Traffic Shaper ensures that your network is focused on optimized applications by limiting bandwidth usage for other activities. You can even add exceptions to keep important applications outside of the configured limits.</source>
        <translation>Traffic Shaper hace que tu red se centre en las aplicaciones optimizadas limitando el ancho de banda de otras actividades. Incluso puedes añadir excepciones para dejar aplicaciones importantes fuera de los límites configurados.</translation>
    </message>
    <message>
        <source>Ready to boost your experience?</source>
        <translation>¿Listo para mejorar tu experiencia?</translation>
    </message>
    <message>
        <source>You&apos;re here thanks to our official partnership with Discord. With Quorvan you have:</source>
        <translation>Estás aquí gracias a nuestra alianza oficial con Discord. Con Quorvan tienes:</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>No se pueden determinar los servidores DNS del sistema</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Red local</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>Servidor DNS local</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>La resolución DNS no funciona, revisa tu configuración de DNS</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>Se ha producido un error al cargar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>Añadir excepción</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>Elige apps que no tengan límite de velocidad</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>Añadir App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>No hay excepciones añadidas</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>Añade apps que no tengan límite de velocidad. Los datos aparecerán aquí.</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>¿Descargas sin límite? &lt;a href=&quot;#&quot;&gt; Añadir app &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Borrar excepciones</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>¿Seguro que quieres borrar todas las excepciones?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Conclude</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>&lt;u&gt;Skip&lt;/u&gt;</source>
        <translation>&lt;u&gt;Omitir&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue later&lt;/u&gt;</source>
        <translation>&lt;u&gt;Continuar más tarde&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Aprende a configurar un juego.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>Omitir tutorial</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>Esto es una simulación de configuración de rutas. Al terminar el tutorial, sigue las instrucciones para configurar tu juego.</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Manage your optimized connections</source>
        <translation>Gestiona tus conexiones optimizadas</translation>
    </message>
    <message>
        <source>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</source>
        <translation>Accede rápidamente a los ajustes de conexión de cada juego optimizado. Añade o quita aplicaciones y activa o desactiva optimizaciones.</translation>
    </message>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>Elige el juego o la app que quieres optimizar</translation>
    </message>
    <message>
        <source>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</source>
        <translation>Al añadir una conexión irás a nuestra biblioteca. Usa la búsqueda o los filtros para encontrar rápido la aplicación que quieres optimizar.</translation>
    </message>
    <message>
        <source>Select a region or server</source>
        <translation>Selecciona una región o un servidor</translation>
    </message>
    <message>
        <source>This rule defines the Quorvan routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</source>
        <translation>Esta regla define las rutas de Quorvan entre tú y el servidor del juego. Elige entre el modo automático (recomendado) o el modo manual.</translation>
    </message>
    <message>
        <source>Select a route</source>
        <translation>Selecciona una ruta</translation>
    </message>
    <message>
        <source>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</source>
        <translation>En modo automático, solo tienes que elegir tu región y encontraremos el mejor servidor para ti. En modo manual, primero eliges una región y luego un servidor. Para ayudarte a decidir, se muestra el ping de cada servidor.</translation>
    </message>
    <message>
        <source>What are advanced settings?</source>
        <translation>¿Qué son los ajustes avanzados?</translation>
    </message>
    <message>
        <source>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</source>
        <translation>Recomendadas para usuarios con conocimientos de redes, estas opciones te permiten personalizar la conexión ajustando la prioridad de rutas por país, activando IPv6 y configurando protocolos. Si no, los ajustes predeterminados garantizan un rendimiento óptimo.</translation>
    </message>
    <message>
        <source>Update Quorvan routes if needed</source>
        <translation>Actualiza las rutas de Quorvan si hace falta</translation>
    </message>
    <message>
        <source>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</source>
        <translation>Aquí puedes volver a actualizar todas las rutas. Se repetirá el mismo análisis y proceso de carga que tras iniciar sesión.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>Listo para optimizar</translation>
    </message>
    <message>
        <source>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</source>
        <translation>Tras elegir la aplicación y la ruta, haz clic en «Aplicar rutas» para optimizar tu conexión. ¡Ahora solo tienes que iniciar el juego y disfrutar!</translation>
    </message>
    <message>
        <source>If you want to stop optimization</source>
        <translation>Si quieres detener la optimización</translation>
    </message>
    <message>
        <source>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</source>
        <translation>Puedes desactivar la conexión en cualquier momento con este botón o con la tarjeta de conexión en Inicio y Conexiones. Al desactivarla, tu conexión con los servidores del juego volverá a la configuración predeterminada de tu proveedor de Internet.</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>Aprende a configurar una ruta</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>Empezar paso a paso</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>Aún no has terminado el tutorial</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue tutorial&lt;/u&gt;</source>
        <translation>&lt;u&gt;Continuar tutorial&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>El archivo en %1 supera los %2 bytes</translation>
    </message>
    <message>
        <source>The download of %1 did not finish within %2 s</source>
        <translation>La descarga de %1 no ha terminado en %2 s</translation>
    </message>
    <message>
        <source>Network error %1: %2</source>
        <translation>Error de red %1: %2</translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>Energy Efficient Ethernet (EEE) reduce el consumo en los periodos de poca actividad de datos, pero afecta al rendimiento. Para desactivar EEE ahora hay que reiniciar los adaptadores de red e interrumpir las conexiones a Internet.</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>¿Desactivar EEE y reiniciar ahora los adaptadores de red?</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Tutorial Game</source>
        <translation>Juego del tutorial</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>Todas las regiones</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceanía</translation>
    </message>
    <message>
        <source>Choose a region or server</source>
        <translation>Elige una región o un servidor</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Elige primero una región o un servidor.</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>¡Rutas aplicadas correctamente!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Inicia el juego y disfruta de una conexión estable.</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>Ajustes restablecidos correctamente.</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>Rutas desactivadas correctamente.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>Aplicar rutas</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>Elige el continente o la región más cercana al servidor del juego para obtener el mejor rendimiento.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>Mostrar datos de conexión y rendimiento del hardware</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>Activa el overlay del juego para ver en pantalla el ping y el rendimiento del hardware en tiempo real mientras juegas. Controla la velocidad de conexión y el uso del sistema sin salir del juego.</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>Desactiva la optimización. Puede provocar desconexiones.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Server Unavailable</source>
        <translation>Servidor no disponible</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Servidor no disponible</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>Redirigir inicio de sesión</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>Reoptimizar</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>Reoptimizar todas las rutas</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>¿Seguro que quieres optimizar de nuevo todas las rutas? Puede tardar unos segundos.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>Sí, reoptimizar</translation>
    </message>
    <message>
        <source>Server unavaliable</source>
        <translation>Servidor no disponible</translation>
    </message>
    <message>
        <source>Select another server to improve gameplay</source>
        <translation>Selecciona otro servidor para mejorar la partida</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>¿No es lo que esperabas? &lt;a href=&quot;#&quot;&gt; Centro de ayuda &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>Aún no hay ruta del juego</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>Selecciona una ruta para mejorar la partida. El diagrama aparecerá aquí.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>¿Necesitas ayuda? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>Rutas optimizadas correctamente.</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>Restablecer ajustes de la app</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>Se restablecerán los ajustes de ruta de esta aplicación y se borrarán las rutas aplicadas y las configuraciones avanzadas.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>¿Quieres continuar? </translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Sí, restablecer</translation>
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
        <translation>Ruta IPv6</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>Ruta IPv4</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>GameRequestModel</name>
    <message>
        <source>Process</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Detectado</translation>
    </message>
    <message>
        <source>Packets sent</source>
        <translation>Paquetes enviados</translation>
    </message>
    <message>
        <source>Packets received</source>
        <translation>Paquetes recibidos</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>Solicitar juego</translation>
    </message>
    <message>
        <source>Search for a game, category or theme</source>
        <translation>Busca un juego, una categoría o un tema</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>No hemos encontrado «%1».</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>¿No encuentras lo que buscabas? &lt;a href=&quot;#&quot;&gt; Solicitar juego &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>Desactivar %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 resultados</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>Buscar un juego</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>No hemos encontrado «%1». Puede que el juego no esté disponible ahora para medir el ping.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Medición de ping no disponible</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Puede deberse a un problema del servidor o a un error temporal. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Todos los programas</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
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
        <translation>Emulador</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>General Settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>Settings restored!</source>
        <translation>¡Ajustes restaurados!</translation>
    </message>
    <message>
        <source>Usage settings have been restored to default.</source>
        <translation>Los ajustes de uso se han restaurado a los valores predeterminados.</translation>
    </message>
    <message>
        <source>Route settings have been restored to default.</source>
        <translation>Los ajustes de ruta se han restaurado a los valores predeterminados.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Restablecer ajustes de red</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>Tu conexión a Internet se reiniciará un momento para aplicar estos cambios. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Sí, restablecer</translation>
    </message>
    <message>
        <source>usage</source>
        <translation>uso</translation>
    </message>
    <message>
        <source>route</source>
        <translation>ruta</translation>
    </message>
    <message>
        <source>Restore %1 settings</source>
        <translation>Restaurar ajustes de %1</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the %1 settings?</source>
        <translation>¿Seguro que quieres restaurar los ajustes de %1?</translation>
    </message>
    <message>
        <source>Yes, restore</source>
        <translation>Sí, restaurar</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsController</name>
    <message>
        <source>Cannot modify startup</source>
        <translation>No se puede modificar el inicio automático</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>No se puede cambiar el método de redirección de paquetes</translation>
    </message>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>El controlador Beta - WFP no está disponible</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>El controlador Legacy - NDIS no está disponible</translation>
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
        <translation>Uso</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>¿Necesitas ayuda? Recibe asistencia por los canales de abajo.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>Preguntas habituales</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>Habla con soporte</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>Únete a la comunidad</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutoriales</translation>
    </message>
    <message>
        <source>Discover tutorials to enhance your gaming experience.</source>
        <translation>Descubre tutoriales para mejorar tu experiencia de juego.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>Obtén la ayuda que necesitas de nuestro equipo de soporte.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Únete a nuestro servidor de Discord para recibir ayuda en tiempo real de nuestra comunidad de jugadores.</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir a</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation>Resultados de ping anteriores</translation>
    </message>
    <message>
        <source>Last result </source>
        <translation>Último resultado </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>Información del hardware</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>Ir a Ajustes generales</translation>
    </message>
    <message>
        <source>Latest added games</source>
        <translation>Últimos juegos añadidos</translation>
    </message>
</context>
<context>
    <name>HotKey</name>
    <message>
        <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
        <translation>No se ha podido reasignar la tecla rápida {%1, %2}, GLE=%3</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>Error de tecla rápida</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>Claim</source>
        <translation>Reclamar</translation>
    </message>
    <message>
        <source>You have received a </source>
        <translation>Has recibido un </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>¡Objeto raro!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>¡te acompaña en el juego!</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>Ábrelo y descúbrelo</translation>
    </message>
</context>
<context>
    <name>InterfaceCard</name>
    <message>
        <source>Provider:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 de la interfaz:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>Solo admite IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 pública:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 pública:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>Solo admite IPv4</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>¡Prioridad de red establecida!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Tus conexiones se han priorizado según lo elegido. Multi Internet está activo.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>¡No se ha podido establecer la prioridad de red!</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>Revisa tu configuración e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>Establecer el orden de prioridad de las redes</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 de la interfaz:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>Solo admite IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 pública:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 pública:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>Solo admite IPv4</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>Selecciona una prioridad para cada red.</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>Datos de la última sesión</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>Valorar conexión</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping más bajo</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping medio</translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation>Jitter medio</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>Aún no hay conexiones</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>Consulta aquí los datos de tu última sesión y valora su calidad.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>¿Listo para optimizar? &lt;a href=&quot;#&quot;&gt; Añadir conexión &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LoadingRect</name>
    <message>
        <source>Looking for updates... </source>
        <translation>Buscando actualizaciones... </translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceanía</translation>
    </message>
    <message>
        <source>The route analysis failed: optimization was not started</source>
        <translation>El análisis de rutas ha fallado: no se ha iniciado la optimización</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>Analizando rutas</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>Todas las regiones</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceanía</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antártida</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation>UNA PLATAFORMA</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>DE OPTIMIZACIÓN DE JUEGOS</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>CON IA</translation>
    </message>
    <message>
        <source>Play on the best route</source>
        <translation>Juega en la mejor ruta</translation>
    </message>
    <message>
        <source>picked for every match, live</source>
        <translation>elegida en vivo para cada partida</translation>
    </message>
    <message>
        <source>MULTI-ROUTE TECHNOLOGY</source>
        <translation>TECNOLOGÍA MULTIRRUTA</translation>
    </message>
    <message>
        <source>-38%</source>
        <translation>-38 %</translation>
    </message>
    <message>
        <source>average ping on long routes</source>
        <translation>ping medio en rutas largas</translation>
    </message>
    <message>
        <source>2 million</source>
        <translation>2 millones</translation>
    </message>
    <message>
        <source>game sessions routed every month</source>
        <translation>sesiones de juego enrutadas cada mes</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Menos ping</translation>
    </message>
    <message>
        <source>Stable routes</source>
        <translation>Rutas estables</translation>
    </message>
    <message>
        <source>Fewer losses</source>
        <translation>Menos pérdida de paquetes</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>No se puede obtener la información del hardware.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Iniciando sesión</translation>
    </message>
    <message>
        <source>Loading apps</source>
        <translation>Cargando apps</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>Cargando configuración</translation>
    </message>
    <message>
        <source>Authentication server changed. Please re-enter email and password.</source>
        <translation>El servidor de autenticación ha cambiado. Vuelve a introducir tu correo y tu contraseña.</translation>
    </message>
    <message>
        <source>Cannot wait for the browser on port %1</source>
        <translation>No se puede esperar al navegador en el puerto %1</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Quorvan app</source>
        <translation>Autenticación correcta. Puedes cerrar esta página y volver a la app de Quorvan</translation>
    </message>
    <message>
        <source>Cannot sign in: the secure connection to the sign-in service failed. The server that answered could not prove that it is the sign-in service; another program may be using its address. Try again later.</source>
        <translation>No se puede iniciar sesión: falló la conexión segura con el servicio de inicio de sesión. El servidor que respondió no pudo demostrar que es el servicio de inicio de sesión; puede que otro programa use su dirección. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Cannot sign in: the sign-in service cannot be reached. Check your internet connection and try again.</source>
        <translation>No se puede iniciar sesión: no se puede llegar al servicio de inicio de sesión. Comprueba tu conexión a internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Cannot sign in: the sign-in service did not answer. Try again later.</source>
        <translation>No se puede iniciar sesión: el servicio de inicio de sesión no respondió. Inténtalo más tarde.</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Invalid email or password</source>
        <translation>Correo o contraseña no válidos</translation>
    </message>
    <message>
        <source>Please sign in on %1 to activate your account</source>
        <translation>Inicia sesión en %1 para activar tu cuenta</translation>
    </message>
    <message>
        <source>Please confirm your email</source>
        <translation>Confirma tu correo electrónico</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test</source>
        <translation>No puedes participar en esta beta cerrada</translation>
    </message>
    <message>
        <source>Internal error: </source>
        <translation>Error interno: </translation>
    </message>
    <message>
        <source>Unknown error: </source>
        <translation>Error desconocido: </translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>El correo no puede estar vacío</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>Introduce un correo válido</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>Introduce el correo</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>La contraseña no puede estar vacía</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Introduce la contraseña</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>Mantener la sesión iniciada</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Has olvidado la contraseña?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your Discord login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡Tu inicio de sesión con Discord necesita confirmación!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Quorvan portal</source>
        <translation>Ir al portal de Quorvan</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>Continuar con Discord</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>¿No tienes cuenta?</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrarse</translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Registered Logs</source>
        <translation>Registros guardados</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>Fecha y hora | Eventos</translation>
    </message>
    <message>
        <source>Server removed</source>
        <translation>Servidor eliminado</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Checking for Updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Network connections of proxied application will be closed.</source>
        <translation>Se cerrarán las conexiones de red de la aplicación que pasa por el proxy.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>¿Continuar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Reset network configuration</source>
        <translation>Restablecer la configuración de red</translation>
    </message>
    <message>
        <source>This account just logged in on a different device</source>
        <translation>Esta cuenta acaba de iniciar sesión en otro dispositivo</translation>
    </message>
    <message>
        <source>You can log in to only one device at a time with the same account.</source>
        <translation>Solo puedes iniciar sesión en un dispositivo a la vez con la misma cuenta.</translation>
    </message>
    <message>
        <source>Each person should sign in with an account of their own.</source>
        <translation>Cada persona debe iniciar sesión con su propia cuenta.</translation>
    </message>
    <message>
        <source>See more here</source>
        <translation>Más información aquí</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>Vale, cerrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>Se han actualizado las reglas de conexión</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>Hemos actualizado nuestras regiones de red para Asia y Oceanía.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>Con la llegada de Oceanía, puede que haya que actualizar las reglas existentes. Ahora tienes reglas de conexión que usan Asia. ¿Quieres cambiarlas?</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>Cambiar a Oceanía</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>Mantener Asia</translation>
    </message>
    <message>
        <source>Reset is in progress, please wait</source>
        <translation>Restableciendo, espera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Network configuration has been reset. Restart the computer to complete the process.</source>
        <translation>Se ha restablecido la configuración de red. Reinicia el ordenador para completar el proceso.</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>Espera o &lt;a href=&quot;%1&quot;&gt; continúa sin inicio de sesión automático &lt;/a&gt;</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>Tienes un mensaje nuevo</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 %2 nuevos</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>mensajes</translation>
    </message>
    <message>
        <source>message</source>
        <translation>mensaje</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>No se pudo explorar la red con ninguno de los métodos disponibles</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>Contactar</translation>
    </message>
    <message>
        <source>Quorvan may work improperly. Please contact the support.</source>
        <translation>Es posible que Quorvan no funcione correctamente. Ponte en contacto con el soporte.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>Los ajustes no se han guardado. ¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>Sí, quiero salir</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>TU </translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>EXPERIENCIA</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> DE JUEGO</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>OPTIMIZADA</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>Nuestra &lt;b&gt;tecnología optimizada con IA&lt;/b&gt; garantiza una conexión estable.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>ES HORA DE LLEVAR TU
CONEXIÓN AL</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>¡SIGUIENTE NIVEL!</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>Hay &lt;b&gt;más de 2000 títulos&lt;/b&gt; para que &lt;br&gt;juegues online con &lt;b&gt;calidad&lt;/b&gt; y&lt;br&gt;&lt;b&gt;velocidad&lt;/b&gt; de conexión.</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>¿POR QUÉ NOS ELEGISTE PARA SUBIR DE NIVEL&lt;br&gt; TU &lt;b&gt;EXPERIENCIA&lt;/b&gt; DE JUEGO?</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>FPS bajos, partidas con lag</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>No puedo optimizar las rutas del servidor</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>El sistema reduce el rendimiento</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>Ping alto, respuesta lenta</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>Es difícil elegir el servidor con menos latencia</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>Conexión inestable o con fluctuaciones</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Crear cuenta</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation>Lo veré más tarde</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>¡Entendido!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>ModalOverlay</name>
    <message>
        <source>Apply in-game overlay</source>
        <translation>Aplicar overlay del juego</translation>
    </message>
    <message>
        <source>To apply in-game overlay, this option in FPS boost must be disabled.</source>
        <translation>Para aplicar el overlay del juego, esta opción de FPS Boost debe estar desactivada.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Take me there</source>
        <translation>Llévame allí</translation>
    </message>
    <message>
        <source>&quot;Turn off Windows performance counters” is currently enabled</source>
        <translation>«Desactivar los contadores de rendimiento de Windows» está activado</translation>
    </message>
    <message>
        <source>The in-game overlay is not available on this system.</source>
        <translation>El overlay del juego no está disponible en este sistema.</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>The Quorvan proxy is currently disabled</source>
        <translation>El proxy de Quorvan está desactivado</translation>
    </message>
    <message>
        <source>To optimize this connection, the Quorvan proxy must be enabled.</source>
        <translation>Para optimizar esta conexión, el proxy de Quorvan debe estar activado.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>Activar y aplicar rutas</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>¡Rutas aplicadas correctamente!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Inicia el juego y disfruta de una conexión estable.</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Elige primero una región o un servidor.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>Aplicar rutas</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server Unavaliable</source>
        <translation>Servidor no disponible</translation>
    </message>
    <message>
        <source>Choose another server to continue optmizing the %1</source>
        <translation>Elige otro servidor para seguir optimizando %1</translation>
    </message>
    <message>
        <source>Choose a region or a server</source>
        <translation>Elige una región o un servidor</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>¿Cuál es la diferencia?</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Más información </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>No hay ruta al servidor de prueba</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Multi Internet</source>
        <translation>Multi Internet</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>Redes actualizadas</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>Se han listado todas las redes disponibles para Multi Internet.</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Usa más de una conexión a la vez para optimizar tus aplicaciones y evitar interrupciones en tus sesiones.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>Actualizar redes</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>Comprueba si hay redes nuevas disponibles.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Multi internet is not supported in “Legacy - NDIS</source>
        <translation>Multi Internet no es compatible con «Legacy - NDIS»</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>Identificando conexiones</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>Haz clic para activar Multi Internet</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>Solo tardará unos segundos... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>Usa conexiones simultáneas. Ideal para usuarios con más de un proveedor.</translation>
    </message>
    <message>
        <source>Switch to “Beta - WFP” in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; (General settings) to use Multi Internet.</source>
        <translation>Cambia a «Beta - WFP» en &lt;a href=&quot;settings&quot;&gt;Método de redirección de paquetes&lt;/a&gt; (Ajustes generales) para usar Multi Internet.</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>Atención:</translation>
    </message>
    <message>
        <source>To ensure connection stability, you need at least two active internet services selected.</source>
        <translation>Para garantizar la estabilidad de la conexión, debes seleccionar al menos dos servicios de Internet activos.</translation>
    </message>
    <message>
        <source>You can also select only the specific network interfaces that you want to use.</source>
        <translation>También puedes seleccionar solo las interfaces de red concretas que quieras usar.</translation>
    </message>
    <message>
        <source>Using a single internet service will not provide improved stability.</source>
        <translation>Usar un único servicio de Internet no mejorará la estabilidad.</translation>
    </message>
    <message>
        <source>All selected network interfaces will consume data.</source>
        <translation>Todas las interfaces de red seleccionadas consumirán datos.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Esta función está bloqueada en tu sistema</translation>
    </message>
    <message>
        <source>Quorvan couldn&apos;t access the system resources needed to run it.</source>
        <translation>Quorvan no ha podido acceder a los recursos del sistema necesarios para ejecutarla.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>¿Quieres saber qué puede estar causándolo? &lt;a href=&apos;#&apos;&gt;Ver posibles soluciones&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>Prioridades de red cambiadas</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation>Tu conexión a Internet se cortará brevemente para que se apliquen los cambios.</translation>
    </message>
    <message>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>Si decides no aplicarlos ahora, los ajustes se aplicarán la próxima vez que reinicies el PC.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>Lo haré más tarde</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>Sí, reiniciar conexiones</translation>
    </message>
    <message>
        <source>Network priority set!</source>
        <translation>¡Prioridad de red establecida!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Tus conexiones se han priorizado según lo elegido. Multi Internet está activo.</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>¿Por qué no está disponible esta función?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Quorvan from running it.</source>
        <translation>Algo en tu sistema impide que Quorvan la ejecute.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Posibles causas:</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>Faltaban privilegios de administrador durante la instalación</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>Instalación incorrecta del controlador, hay que reinstalarlo</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Actualización reciente de Windows</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>Controlador no compatible</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Qué puedes probar:</translation>
    </message>
    <message>
        <source>Run Quorvan as administrator and try again</source>
        <translation>Ejecuta Quorvan como administrador y vuelve a intentarlo</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>Reinicia el PC y vuelve a intentarlo</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Quorvan installation</source>
        <translation>Desinstala Quorvan y haz una instalación limpia</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>Si el error continúa,</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>contacta con nuestro soporte</translation>
    </message>
</context>
<context>
    <name>MyDataCard</name>
    <message>
        <source>My data</source>
        <translation>Mis datos</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Proveedor de Internet</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Quorvan ON</source>
        <translation>Quorvan ACTIVADO</translation>
    </message>
    <message>
        <source>Quorvan OFF</source>
        <translation>Quorvan DESACTIVADO</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>No hemos encontrado «%1».</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>¿No encuentras lo que buscabas? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Solicitar juego &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>(Rutas:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>No se ha podido descubrir la red con %1 porque tu proveedor limita el número de solicitudes.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>¿Cambiar el método a %1 y volver a intentarlo?</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>Mantente al día</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>Ver todas las publicaciones</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>¡Échale un vistazo!</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>Tienes un mensaje nuevo</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 %2 nuevos</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>mensajes</translation>
    </message>
    <message>
        <source>message</source>
        <translation>mensaje</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>¿Listo para optimizar?</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>Añade un juego o una app y asegura la mejor ruta de conexión.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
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
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation>PC Boost</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>Ajustes del sistema</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>Limpiador de RAM</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>Mejoras del rendimiento del sistema</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>Alto rendimiento</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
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
        <translation>Ha fallado la prueba de ping por región</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>Prueba de ping por región completada</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>Buscando el ping de las regiones del juego seleccionadas</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Puede deberse a un problema de red o a un error temporal.</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>Ver los resultados de ping por región.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Solo tardará unos segundos...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Ver resultados</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>Repetir la prueba de ping</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>View history</source>
        <translation>Ver historial</translation>
    </message>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>Comprueba el ping del juego</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>Consulta el ping de varios servidores del juego según la región que elijas.</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>Elige un juego para medir el ping</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Último resultado</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>Mejores servidores</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>Peores servidores</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>Región del servidor (A-Z)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>Región del servidor (Z-A)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Ping más alto</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping más bajo</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping medio</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>El servidor no responde</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>Comunicación con el servidor no disponible para esta región</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>Aún no se ha comprobado el ping</translation>
    </message>
    <message>
        <source>Verify the game’s latency without Quorvan. Data will appear here.</source>
        <translation>Comprueba la latencia del juego sin Quorvan. Los datos aparecerán aquí.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>¿Quieres probar el rendimiento? &lt;a href=&quot;#&quot;&gt;Elige un juego para medir el ping&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Bad</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Rate your connection</source>
        <translation>Valora tu conexión</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>¡Ayúdanos a entender tu elección! Cuéntanos tus motivos. ¡Tu opinión es importante!</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>Quitar comentario</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>Añadir comentario</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>Más detalles</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> ¿Seguro que quieres cerrar sesión? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>ProxyRun</name>
    <message>
        <source>Proxy error</source>
        <translation>Error del proxy</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>No hay métodos de redirección de paquetes disponibles</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>Iniciando el proxy</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Deteniendo el proxy</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>Cambiando la redirección de paquetes</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>El proxy está inactivo</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Quorvan driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>Parece que un cortafuegos está bloqueando el controlador de Quorvan. Se cambiará el método de redirección de paquetes para intentar resolver el problema.</translation>
    </message>
    <message>
        <source>Firewall blocked Quorvan.</source>
        <translation>El cortafuegos ha bloqueado Quorvan.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Quorvan to exceptions. If error persist contact our support.</source>
        <translation>Desactiva el cortafuegos o añade Quorvan a las excepciones. Si el error continúa, contacta con nuestro soporte.</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>Restablece tu contraseña</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>La contraseña que recibiste es temporal. Te pedimos que la restablezcas ahora.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmar nueva contraseña</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>Tu contraseña debe incluir:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Al menos 8 caracteres</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>Al menos un número</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>Al menos un símbolo</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>Al menos una letra minúscula</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>Al menos una letra mayúscula</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;¡Vaya, algo ha salido mal!&lt;/b&gt; Inténtalo de nuevo y, si el problema continúa, contacta con soporte.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>Confirmar e iniciar sesión</translation>
    </message>
    <message>
        <source>Looking for updates... </source>
        <translation>Buscando actualizaciones... </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>Verificar el archivo de reglas del proxy</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Settings file damaged</source>
        <translation>Archivo de ajustes dañado</translation>
    </message>
    <message>
        <source>Quorvan&apos;s settings file was damaged and could not be read. It was kept as:
%1

Quorvan now starts with fresh settings: sign in again and choose your settings anew.</source>
        <translation>El archivo de ajustes de Quorvan estaba dañado y no se pudo leer. Se guardó como:
%1

Quorvan se inicia ahora con ajustes nuevos: vuelve a iniciar sesión y elige de nuevo tus ajustes.</translation>
    </message>
    <message>
        <source>Quorvan cannot start</source>
        <translation>Quorvan no puede iniciarse</translation>
    </message>
    <message>
        <source>Quorvan cannot open its settings file:
%1

Make sure that the disk is not full and that you may read and write that folder, then start Quorvan again.</source>
        <translation>Quorvan no puede abrir su archivo de ajustes:
%1

Asegúrate de que el disco no está lleno y de que puedes leer y escribir en esa carpeta, y vuelve a iniciar Quorvan.</translation>
    </message>
    <message>
        <source>Quorvan cannot write its settings file:
%1

Quorvan works, but your sign-in and the changes you make are not kept when it closes. Make sure that the disk is not full and that you may write to that file and its folder, then start Quorvan again.</source>
        <translation>Quorvan no puede escribir su archivo de ajustes:
%1

Quorvan funciona, pero tu inicio de sesión y los cambios que hagas no se conservan al cerrarlo. Asegúrate de que el disco no está lleno y de que puedes escribir en ese archivo y su carpeta, y vuelve a iniciar Quorvan.</translation>
    </message>
    <message>
        <source>Cannot read the rule file &quot;%1&quot;: it does not exist, is a folder, is larger than 16 MiB or may not be read.</source>
        <translation>No se puede leer el archivo de reglas «%1»: no existe, es una carpeta, ocupa más de 16 MiB o no se puede leer.</translation>
    </message>
</context>
<context>
    <name>QuorvanApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>En ejecución: %1 (%2)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Network connections of proxied applications will be closed.</source>
        <translation>Se cerrarán las conexiones de red de las aplicaciones que pasan por el proxy.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>¿Continuar?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Your session has expired, please sign in again.</source>
        <translation>Tu sesión ha caducado, vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Deteniendo el proxy</translation>
    </message>
    <message>
        <source>Closing Quorvan</source>
        <translation>Cerrando Quorvan</translation>
    </message>
    <message>
        <source>Windows Update Settings</source>
        <translation>Ajustes de Windows Update</translation>
    </message>
    <message>
        <source>Delivery Optimization for Windows Updates using Peer-to-Peer mechanism may break a game connection. This mechanism will be disabled. Only Microsoft&apos;s servers will be used instead.</source>
        <translation>La Optimización de distribución de Windows Update mediante Peer-to-Peer puede romper la conexión de un juego. Este mecanismo se desactivará y solo se usarán los servidores de Microsoft.</translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>No se pueden guardar los ajustes</translation>
    </message>
    <message>
        <source>Quorvan cannot write its settings file:
%1

Changes made from now on are not kept. Make sure that the disk is not full and that you may write to that file and its folder.</source>
        <translation>Quorvan no puede escribir su archivo de ajustes:
%1

Los cambios que hagas a partir de ahora no se conservan. Asegúrate de que el disco no está lleno y de que puedes escribir en ese archivo y su carpeta.</translation>
    </message>
</context>
<context>
    <name>QuorvanToolTip</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
</context>
<context>
    <name>Quorvan_ConfigLine</name>
    <message>
        <source>Select a key</source>
        <translation>Selecciona una tecla</translation>
    </message>
</context>
<context>
    <name>Quorvan_Page</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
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
        <translation>En uso</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>¿Por qué no está disponible esta función?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Quorvan from running it.</source>
        <translation>Algo en tu sistema impide que Quorvan la ejecute.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Posibles causas:</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>Faltan privilegios de administrador</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Actualización reciente de Windows</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>Un antivirus, cortafuegos u otro software de seguridad bloquea el acceso</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Qué puedes probar:</translation>
    </message>
    <message>
        <source>Run Quorvan as administrator</source>
        <translation>Ejecuta Quorvan como administrador</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>Reinicia el PC</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>Revisa la configuración del antivirus y del cortafuegos</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Allow list updated!</source>
        <translation>¡Lista de permitidos actualizada!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>%1 se ha eliminado.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Esta función está bloqueada en tu sistema</translation>
    </message>
    <message>
        <source>Quorvan couldn&apos;t access the system resources needed to run it.</source>
        <translation>Quorvan no ha podido acceder a los recursos del sistema necesarios para ejecutarla.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>¿Quieres saber qué puede estar causándolo? &lt;a href=&apos;#&apos;&gt;Ver posibles soluciones&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>Lista de permitidos</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>No limpiar estas apps</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Añadir app</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>No hay excepciones añadidas</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Deja intactas tus apps esenciales</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>¿Prefieres no limpiar una app concreta? &lt;a href=&apos;#&apos;&gt;Añadir app&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>RAM cleaner</source>
        <translation>Limpiador de RAM</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>Mejora el rendimiento del sistema liberando memoria innecesaria.&lt;br&gt;Útil tras un uso prolongado o con muchas apps abiertas.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>Necesita limpieza</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usada</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>%1 GB en total</translation>
    </message>
    <message>
        <source>Memory cleaned successfully</source>
        <translation>Memoria limpiada correctamente</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>Ahora hay %1 GB de RAM libres.</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>No se ha podido limpiar la memoria</translation>
    </message>
    <message>
        <source>No process memory could be freed.</source>
        <translation>No se ha podido liberar memoria de ningún proceso.</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation>Supervisión de servidores</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>Sigue en tiempo real la variación del ping de tu conexión.</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>Dirección IP </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>Ver registros</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>Todas las métricas</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latencia</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation>ms | segundos</translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation>Supervisión desactivada</translation>
    </message>
    <message>
        <source>Measure your connection without Quorvan. Data will appear.</source>
        <translation>Mide tu conexión sin Quorvan. Los datos aparecerán aquí.</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>¿Ver el seguimiento del ping de los servidores? &lt;a href=&quot;#&quot;&gt; Activar&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>Añadir servidor</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP (predeterminado)</translation>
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
        <translation>Introduce un host o la IP de un servidor</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>Este host ya se está supervisando.</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>Prueba con otro host o dirección IP. &lt;a href=&quot;#&quot;&gt;Reintentar&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Not a valid host name or IP address.</source>
        <translation>No es un nombre de host ni una dirección IP válidos.</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>Select a route for %1</source>
        <translation>Selecciona una ruta para %1</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>Selección automática del servidor</translation>
    </message>
    <message>
        <source>Quorvan dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Quorvan elige dinámicamente las rutas más eficientes para tu conexión y la optimiza según la región del juego, global o por continente.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>Para reducir la latencia y mejorar la estabilidad sin necesidad de conocer la ubicación del servidor del juego.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>Selección manual del servidor</translation>
    </message>
    <message>
        <source>You select the Quorvan server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>Eliges el servidor de Quorvan más cercano al servidor del juego para optimizar tu conexión y, posiblemente, reducir la latencia.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>Para reducir la latencia y mejorar la estabilidad, o para forzar una región concreta eligiendo un servidor cercano.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>Selección de servidor de la comunidad</translation>
    </message>
    <message>
        <source>Quorvan dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Quorvan elige dinámicamente las rutas más eficientes para tu conexión y la optimiza según la región del servidor de la comunidad.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>Para reducir la latencia y mejorar la estabilidad al conectarte a un servidor de la comunidad.</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>¿Cuándo usarlo?</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>Elige la región en la que vas a jugar y encontraremos nuestro servidor más cercano.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>Selecciona uno de nuestros servidores cercano al servidor en el que vas a jugar.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>Selecciona uno de los servidores de la comunidad de la lista al que quieras conectarte.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>¿Cuál es la diferencia?</translation>
    </message>
    <message>
        <source>This %1 does not have automatic choice.</source>
        <translation>Este %1 no tiene selección automática.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Quorvan server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;Atención.&lt;/b&gt; Para garantizar la estabilidad y reducir la latencia con la selección manual, debes elegir el servidor de Quorvan más cercano al servidor del juego; si no, el servicio puede perder eficacia.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Más información </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
</context>
<context>
    <name>RequestGamePage</name>
    <message>
        <source>Request a new game or program</source>
        <translation>Solicita un nuevo juego o programa</translation>
    </message>
    <message>
        <source>Request Game</source>
        <translation>Solicitar juego</translation>
    </message>
    <message>
        <source>Monitor network activities to create a new game/program request</source>
        <translation>Supervisa la actividad de red para crear una solicitud de nuevo juego o programa</translation>
    </message>
    <message>
        <source>Official application name</source>
        <translation>Nombre oficial de la aplicación</translation>
    </message>
    <message>
        <source>Unofficial server</source>
        <translation>Servidor no oficial</translation>
    </message>
    <message>
        <source>Unofficial Server Name</source>
        <translation>Nombre del servidor no oficial</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Save request</source>
        <translation>Guardar solicitud</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Metrics:</source>
        <translation>Métricas:</translation>
    </message>
    <message>
        <source>Network analyzer</source>
        <translation>Analizador de red</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Diagnóstico de la conexión</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Último resultado</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>Resultado del historial</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Proveedor de Internet</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>Ubicación del usuario</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>Navegación web</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>Llamadas de voz</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>Streaming de vídeo 4K</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>Videoconferencias</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>Juegos de baja latencia</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>Muestra cómo rinde tu conexión en distintas actividades, incluso con un uso intenso de la red.</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>Descarga: &gt; 2 Mb/s | Subida: &gt; 100 Kb/s | Latencia: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Descarga: &gt; 100 Kb/s | Subida: &gt; 100 Kb/s | Latencia (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>Streaming de vídeo 4K</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Descarga: &gt; 25 Mb/s | Latencia (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Descarga: &gt; 10 Mb/s | Subida: &gt; 5 Mb/s | Latencia (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>Descarga: &gt; 10 Mb/s | Subida: &gt; 3 Mb/s | Latencia (percentil 95): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>En condiciones ideales</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>En condiciones de carga</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latencia</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>Muestra cuánto tardan los datos en viajar entre tu dispositivo y el servidor. Cuanto menor es la latencia, más rápido responde tu conexión.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>Sin carga</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>Con carga (descarga)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>Con carga (subida)</translation>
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
        <translation>Muestra cómo gestiona tu conexión el tráfico intenso. Un menor aumento de la latencia indica más estabilidad.</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>Aumento de latencia &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>Aumento de latencia &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>Aumento de latencia &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>Aumento de latencia &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>Aumento de latencia &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>Aumento de latencia &gt;= 400 ms</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>La velocidad a la que recibes datos de Internet, por ejemplo al descargar archivos o ver vídeos en streaming. Cuanto mayor es, más rápido accedes al contenido online.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>La velocidad a la que envías datos a Internet, por ejemplo al subir archivos o emitir vídeo en directo. Más velocidad de subida significa subidas más rápidas.</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>Datos usados:</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>Ping medio:</translation>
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
        <translation>UDP es un protocolo que envía datos rápidamente sin comprobar que cada parte llegue bien. Es ideal para actividades que necesitan velocidad y toleran pequeñas pérdidas, como los juegos online y las emisiones en directo.</translation>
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
        <translation>TCP garantiza que todos los datos lleguen bien y en el orden correcto. Es más fiable, pero algo más lento que UDP, perfecto para navegar por la web o descargar archivos.</translation>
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
        <translation>ICMP es un protocolo que sirve para comprobar el estado de la red, como cuando haces «ping» para probar tu conexión. No transmite datos como UDP y TCP, pero ayuda a diagnosticar problemas de red.</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation>Latencia media</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>Número de paquetes enviados y recibidos.</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>Estadísticas de MTR</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Enrutamiento</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>Muestra las etapas por las que pasa tu conexión hasta llegar al servidor. Te ayuda a detectar ralentizaciones o pérdidas de datos por el camino.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>La latencia (también llamada ping) es el tiempo que tardan los datos en ir de tu dispositivo al servidor y volver. Menos latencia significa respuestas más rápidas.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Pérdida</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibidos</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Peor</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>DNS server status</source>
        <translation>Estado del servidor DNS</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>El DNS traduce las direcciones de los sitios web que visitas. Aquí puedes ver lo rápido que responde tu servidor DNS y si funciona bien y a buena velocidad.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>Respuesta media</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>No responde</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>El más lento</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>El más rápido</translation>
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
        <translation>Servidor Quorvan</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibidos</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>Ping medio</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>Ping más bajo</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>Ping más alto</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>Último ping</translation>
    </message>
</context>
<context>
    <name>RouteSettingsCard</name>
    <message>
        <source>Real-time optimization</source>
        <translation>Optimización en tiempo real</translation>
    </message>
    <message>
        <source>Calculates in real time which are the best routes for your connection. Ensures that the best route is being used</source>
        <translation>Calcula en tiempo real las mejores rutas para tu conexión. Garantiza que se use siempre la mejor ruta</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>Optimización inteligente</translation>
    </message>
    <message>
        <source>Analyze only the routes that can be efficient for your connection</source>
        <translation>Analiza solo las rutas que pueden ser eficientes para tu conexión</translation>
    </message>
    <message>
        <source>Enable high priority QoS</source>
        <translation>Activar QoS de alta prioridad</translation>
    </message>
    <message>
        <source>By activating QoS, applications that are using Quorvan will have better performance due to traffic control</source>
        <translation>Al activar QoS, las aplicaciones que usan Quorvan rinden mejor gracias al control del tráfico</translation>
    </message>
    <message>
        <source>Allow dual routes</source>
        <translation>Permitir rutas dobles</translation>
    </message>
    <message>
        <source>Allows the sending of packets with the destination server, in two simultaneous routes, optimizing the delivery of information</source>
        <translation>Permite enviar paquetes al servidor de destino por dos rutas simultáneas, optimizando la entrega de la información</translation>
    </message>
    <message>
        <source>Enable high UDP ports</source>
        <translation>Activar puertos UDP altos</translation>
    </message>
    <message>
        <source>Use high UDP ports, useful in NAT/Firewall environments</source>
        <translation>Usa puertos UDP altos, útil en entornos con NAT o cortafuegos</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automático (recomendado)</translation>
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
        <translation>Ajustes de ruta</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Restaurar predeterminados</translation>
    </message>
    <message>
        <source>Accuracy in route optimization</source>
        <translation>Precisión de la optimización de rutas</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Protocols for routes analysis</source>
        <translation>Protocolos para el análisis de rutas</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>Protocolo de red</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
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
        <translation>Versión de IP</translation>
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
        <translation>Método de redirección de paquetes</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>Ajustes de red de Windows</translation>
    </message>
    <message>
        <source>This option resets Network Shell and IPConfig settings back to default.</source>
        <translation>Esta opción restablece los ajustes de Network Shell e IPConfig a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Restablecer ajustes de red</translation>
    </message>
</context>
<context>
    <name>RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation>Perdidos</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>Establecida</translation>
    </message>
</context>
<context>
    <name>ScannerCard</name>
    <message>
        <source>Requirement</source>
        <translation>Requisito</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Más información&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Export result</source>
        <translation>Exportar resultado</translation>
    </message>
    <message>
        <source>Share on social media.</source>
        <translation>Compártelo en redes sociales.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>¡PRESUME!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>¿Buenas estadísticas?</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>¡Enséñalas!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>¿Problemas de conexión?</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>¡Que tus amigos lo sepan!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>¿Partidas inestables?</translation>
    </message>
    <message>
        <source>Optimize with Quorvan!</source>
        <translation>¡Optimiza con Quorvan!</translation>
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
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Enrutamiento</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>Resultados anteriores del escáner</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Ver resultados</translation>
    </message>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>Verificando la resolución DNS</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>Comprobando el tiempo de respuesta del servidor DNS...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>Midiendo la velocidad media de resolución DNS...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>Evaluando la ubicación del servidor...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>Comprobando la latencia por protocolo</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>Midiendo el jitter para evaluar la transmisión de datos...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>Comprobando la latencia media de cada protocolo...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>Siguiendo las tasas de transmisión de paquetes...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>Midiendo la pérdida de paquetes de la conexión...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>Midiendo el rendimiento de la conexión</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>Midiendo el bufferbloat ...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>Comprobando la latencia sin carga, con descarga y con subida...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>Analizando el rendimiento para navegar, llamar y jugar...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>Midiendo la velocidad de descarga...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>Verificando la velocidad de subida...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>Analizando el enrutamiento de datos</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>Midiendo la latencia de cada ruta...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>Siguiendo la pérdida de paquetes en cada salto...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>Supervisando los datos enviados y recibidos...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>Evaluando los tiempos de respuesta...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>Identificando rutas con latencia alta...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>Escáner completado</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>Consulta ya tus resultados</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>¡El escáner ha fallado!</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>Obteniendo la configuración...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>Obteniendo la lista de servidores...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>Eligiendo el mejor servidor según el ping...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>Iniciando la prueba de bufferbloat...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>Iniciando la prueba de descarga...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>Probando la velocidad de descarga...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>Iniciando la prueba de subida...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>Probando la velocidad de subida...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation>¿Qué quieres analizar?</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>Selecciona qué aspectos de tu conexión a Internet quieres analizar. Desmarca los que no necesites o déjalos todos seleccionados para un diagnóstico completo de la red.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>Verificar la resolución DNS</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>Comprueba si tu servidor DNS actual funciona. Garantiza un acceso rápido y seguro a los servidores de juego.</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>Resolución DNS</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>Al iniciar un juego, tu dispositivo convierte al instante los nombres de dominio en direcciones IP y te conecta sin problemas a los servidores del juego.

Una resolución DNS rápida te mantiene en la partida sin retrasos.

Es clave para una experiencia de juego fluida en la que cada segundo cuenta.</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>Medir el rendimiento de la conexión</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>Comprueba la velocidad de tu conexión y evalúa los factores clave de su calidad para una experiencia rápida, sin lag y fluida.</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Velocidad de conexión</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>La velocidad de conexión mide lo rápido que viajan los datos de tu dispositivo a los servidores del juego.

Más velocidad significa partidas más fluidas, con tus acciones registradas en tiempo real.

El rendimiento comprueba cómo maneja tu conexión grandes volúmenes de datos en partidas intensas para que sigas por delante.</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>Comprobar la latencia por protocolo</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>Evalúa la estabilidad y el rendimiento de la conexión con los protocolos UDP, TCP e ICMP midiendo la latencia, el jitter y la pérdida de paquetes.</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>Calidad de la conexión</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>La calidad de la conexión no es solo velocidad: también es fiabilidad y constancia.

Un ping bajo da tiempos de respuesta más rápidos.

Las comprobaciones de pérdida de paquetes aseguran que tus datos lleguen al servidor y evitan desconexiones.

Las mediciones de jitter y bufferbloat mantienen tu conexión estable y tus partidas fluidas y constantes.</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>Analizar el enrutamiento de datos</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>Examina el camino de tus datos en busca de cuellos de botella. Además, supervisa la conexión entre ubicaciones de la red.</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>Enrutamiento de datos</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>El enrutamiento de datos traza el recorrido de tus datos hacia y desde los servidores del juego para mantener tu conexión fluida y sin lag.

Herramientas como MTR siguen ese camino y detectan cuellos de botella que podrían frenarte.

Al optimizar estas rutas reducimos los retrasos y garantizamos partidas fluidas y con buena respuesta.</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>View history</source>
        <translation>Ver historial</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>Ejecutar escáner</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>¡Error al exportar!</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>¡Exportación completada!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>Resultado del escáner guardado como PNG.</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Diagnóstico de la conexión</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>Escanea tu red para detectar posibles problemas y analizar el rendimiento.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Exportar resultado</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>Aún no se ha ejecutado el escáner</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Quorvan. Data will appear.</source>
        <translation>Ejecuta el escáner para analizar tu conexión sin Quorvan. Los datos aparecerán aquí.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>¿Listo para empezar? &lt;a href=&quot;#&quot;&gt;Ejecutar escáner&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <translation>Juego</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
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
        <translation>Emulador</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>interface_order_%1</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>Espera o &lt;a href=&quot;%1&quot;&gt; continúa sin inicio de sesión automático &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>Autenticando tu acceso</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>No se puede añadir este servidor. Inténtalo de nuevo o contacta con soporte.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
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
        <translation>Media</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tasa</translation>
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
        <translation>Picos</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation>REGIONES PERSONALIZADAS</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>REGIONES</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>SERVIDORES</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>Buscar una región</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>Buscar un servidor</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>RESULTADOS</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>No hemos encontrado «%1».</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>¿No es lo que esperabas? &lt;a href=&quot;#&quot;&gt; Centro de ayuda &lt;/a&gt;</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Recomendado)</translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation>Actualizar ping</translation>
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
        <translation>Programas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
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
        <translation>Emulador</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Servidores de la comunidad</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Analizador de red</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>PC Boost</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Multi Internet</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Traffic Shaper</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Community servers</source>
        <translation>Servidores de la comunidad</translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>No se ha podido obtener la configuración de la prueba de velocidad</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>Configuración de la prueba de velocidad no válida</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>No se ha podido obtener ningún servidor de prueba</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>Los servidores de prueba no han respondido</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>No se ha podido resolver la dirección del servidor de prueba</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>No se han transferido datos durante la prueba de descarga</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>Ha fallado la prueba previa de descarga</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>No se han transferido datos durante la prueba de subida</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>Ha fallado la prueba previa de subida</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;%1&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;%1&apos;&gt;without Quorvan.&lt;/font&gt;</source>
        <translation>Mira cómo rinde &lt;font color=&apos;%1&apos;&gt; tu conexión &lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;sin Quorvan.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;%1&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;%1&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;%1&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;%1&apos;&gt;free.&lt;/font&gt;</source>
        <translation>Avanza para &lt;font color=&apos;%1&apos;&gt;descubrir &lt;/font&gt; los problemas que &lt;font color=&apos;%1&apos;&gt;podemos ayudarte &lt;/font&gt; a identificar con nuestras &lt;font color=&apos;%1&apos;&gt;tres potentes herramientas &lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;gratis.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;%1&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;%1&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>¿No sabes qué está &lt;font color=&apos;%1&apos;&gt;ralentizando&lt;/font&gt; tu &lt;font color=&apos;%1&apos;&gt;Internet?&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;%1&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;%1&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>¿Perdido en &lt;font color=&apos;%1&apos;&gt;detalles técnicos &lt;/font&gt;intentando &lt;font color=&apos;%1&apos;&gt;entender tu conexión&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;%1&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>¿Puede tu plan de &lt;font color=&apos;%1&apos;&gt;Internet &lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;seguir el ritmo de tus partidas &lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;%1&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;%1&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>¿No sabes &lt;font color=&apos;%1&apos;&gt;qué afecta &lt;/font&gt; a tu conexión &lt;font color=&apos;%1&apos;&gt; en distintas actividades&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;%1&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;%1&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>¿Harto de &lt;font color=&apos;%1&apos;&gt;entrar en servidores &lt;/font&gt; solo &lt;font color=&apos;%1&apos;&gt;para descubrir luego que el ping es alto &lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;%1&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;%1&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>¿Pruebas &lt;font color=&apos;%1&apos;&gt;varios servidores &lt;/font&gt; solo para encontrar el &lt;font color=&apos;%1&apos;&gt;mejor ping &lt;/font&gt;?</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>Optimizado</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>Desactivar contadores de rendimiento</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Desactiva la supervisión de Windows para liberar CPU y mejorar el rendimiento en los juegos.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>Si te gusta ver estadísticas detalladas del sistema mientras juegas o ajustas a menudo el rendimiento del PC, quizá prefieras mantener la supervisión activada.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>Máximo rendimiento para juegos</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>Prioriza el procesamiento del juego y minimiza el impacto de otros programas.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>Si ya tienes una bestia de máquina que lo mueve todo en ultra, puede que ni notes la diferencia. Pero ¿quién ha dicho que quieras ahorrar energía?</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>Prioridad mínima en segundo plano</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>Reduce la prioridad de los servicios en segundo plano y libera más recursos para el juego.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>Si sueles usar programas pesados junto al juego (para grabar o emitir), la prioridad mínima puede afectar al rendimiento de esas tareas.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>Desactivar el ahorro de energía de la red</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>Desactiva las funciones de ahorro de energía de la red para mejorar la estabilidad de la conexión.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>Si solo navegas o ves streams, ahorrar un poco de energía puede ser buena idea. Pero si tu misión es ganar, el modo de ahorro puede estorbar.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>Desactivar grabaciones de Game Bar</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>Desactiva las grabaciones y capturas automáticas para liberar recursos y mejorar los FPS.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>Si te gusta grabar automáticamente tus mejores jugadas y no quieres perderte ningún clip épico, quizá prefieras mantener esta función activada.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>Mantener todos los núcleos activos</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>Mantiene activos todos los núcleos de la CPU para garantizar el máximo rendimiento.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>Si quieres ahorrar energía y juegas a algo poco exigente, quizá no necesites todos los núcleos activos todo el tiempo.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>Desactivar último acceso de NTFS</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>Desactiva el registro de archivos recientes para mejorar el rendimiento del disco.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>Si usas el PC para trabajar con muchos archivos y necesitas el historial de accesos para organizarte o hacer copias de seguridad, es mejor mantenerlo activado.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>Desactivar SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>Desactiva SuperFetch para liberar más RAM para el juego.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>Si cambias a menudo y rápido entre varios programas y juegos, desactivar esta función puede hacer que tarden más en cargar cuando no se usan.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>Desactivar la indexación de archivos de Windows</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Desactiva la indexación de archivos de Windows y libera el disco para otras tareas.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>Si usas a menudo la búsqueda rápida para encontrar archivos en el PC y dependes de ella para trabajar, quizá prefieras mantener la indexación activada.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>Modo de máximo rendimiento</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>Activa el plan de energía Máximo rendimiento.</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>Si usas un portátil sin cargador o necesitas reducir el consumo, esta función puede aumentar mucho el uso de energía y afectar a la batería.</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>Reinicia el ordenador para aplicar los cambios.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>After restarting, you will be able to enable the in-game overlay.</source>
        <translation>Tras reiniciar, podrás activar el overlay del juego.</translation>
    </message>
    <message>
        <source>Network restart</source>
        <translation>Reinicio de red</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes.</source>
        <translation>Tu conexión a Internet se reiniciará un momento para aplicar estos cambios.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, restart</source>
        <translation>Sí, reiniciar</translation>
    </message>
    <message>
        <source>You will need to restart your computer</source>
        <translation>Tendrás que reiniciar el ordenador</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>Función no disponible</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>No recomendado si...</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Detectado</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>Paquetes enviados</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>Paquetes recibidos</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>Mantener la sesión iniciada.</translation>
    </message>
    <message>
        <source>Network Reset</source>
        <translation>Restablecimiento de red</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Sí, restablecer</translation>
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
        <translation>Límite de velocidad aplicado</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Quorvan</source>
        <translation>Limita la velocidad de las conexiones fuera de Quorvan</translation>
    </message>
    <message>
        <source>Traffic shaper disabled</source>
        <translation>Traffic Shaper desactivado</translation>
    </message>
    <message>
        <source>Limit your speed connections outside Quorvan.</source>
        <translation>Limita la velocidad de tus conexiones fuera de Quorvan.</translation>
    </message>
    <message>
        <source>This will not affect your route optimizations. &lt;a href=&quot;#&quot;&gt; Enable &lt;/a&gt;</source>
        <translation>No afectará a tus optimizaciones de ruta. &lt;a href=&quot;#&quot;&gt; Activar &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Traffic Shapper is not supported in NDIS mode</source>
        <translation>Traffic Shaper no es compatible con el modo NDIS</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;#&quot;&gt; General settings &lt;/a&gt; to use Traffic Shaper.</source>
        <translation>Cambia al modo WFP en &lt;a href=&quot;#&quot;&gt; Ajustes generales &lt;/a&gt; para usar Traffic Shaper.</translation>
    </message>
    <message>
        <source>Download limit (MB/s)</source>
        <translation>Límite de descarga (MB/s)</translation>
    </message>
    <message>
        <source>Upload limit (MB/s)</source>
        <translation>Límite de subida (MB/s)</translation>
    </message>
    <message>
        <source>Limit only if my proxy is slow</source>
        <translation>Limitar solo si mi proxy va lento</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>¿Seguro que quieres restablecer los ajustes?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Limits are whole MB/s up to 4095: download %1, upload %2.</source>
        <translation>Los límites son MB/s enteros hasta 4095: descarga %1, subida %2.</translation>
    </message>
    <message>
        <source>No speed limit applied</source>
        <translation>No se aplicó ningún límite de velocidad</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Restore Window</source>
        <translation>Restaurar ventana</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>UsageSettingsCard</name>
    <message>
        <source>Start automatically with Windows</source>
        <translation>Iniciar automáticamente con Windows</translation>
    </message>
    <message>
        <source>Quorvan will start automatically with Windows</source>
        <translation>Quorvan se iniciará automáticamente con Windows</translation>
    </message>
    <message>
        <source>Activate when starting Quorvan</source>
        <translation>Activar al iniciar Quorvan</translation>
    </message>
    <message>
        <source>Quorvan will be activated automatically when started</source>
        <translation>Quorvan se activará automáticamente al iniciarse</translation>
    </message>
    <message>
        <source>Minimize Quorvan to tray on close</source>
        <translation>Minimizar Quorvan a la bandeja al cerrar</translation>
    </message>
    <message>
        <source>When I click close, Quorvan will be running in the background in the tray</source>
        <translation>Al hacer clic en cerrar, Quorvan seguirá funcionando en segundo plano en la bandeja</translation>
    </message>
    <message>
        <source>Display a notification when an application is connected via Quorvan</source>
        <translation>Mostrar una notificación cuando una aplicación se conecte a través de Quorvan</translation>
    </message>
    <message>
        <source>When an application, which has an active route in Quorvan, is started, a notification will be displayed via Windows</source>
        <translation>Cuando se inicie una aplicación con una ruta activa en Quorvan, Windows mostrará una notificación</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Teclas rápidas</translation>
    </message>
    <message>
        <source>Decreases response time between keyboard keys through operating system settings.</source>
        <translation>Reduce el tiempo de respuesta entre pulsaciones de teclas mediante ajustes del sistema operativo.</translation>
    </message>
    <message>
        <source>Shortcut to stop all connections</source>
        <translation>Atajo para detener todas las conexiones</translation>
    </message>
    <message>
        <source>When pressing the hotkeys, active game connections that are in the foreground will be instantly interrupted</source>
        <translation>Al pulsar las teclas rápidas, las conexiones activas del juego en primer plano se interrumpirán al instante</translation>
    </message>
    <message>
        <source>Usage settings</source>
        <translation>Ajustes de uso</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Restaurar predeterminados</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Tamaño de la ventana</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>Supervisión de los datos del hardware</translation>
    </message>
    <message>
        <source>Tracks your system&apos;s CPU, GPU and RAM performance in real-time. If disabled, you won&apos;t be able to use the overlay feature.</source>
        <translation>Controla en tiempo real el rendimiento de la CPU, la GPU y la RAM del sistema. Si lo desactivas, no podrás usar el overlay.</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>No recomendamos usar una sola ruta salvo que tengas un ancho de banda limitado. &lt;b&gt; Tu experiencia de juego puede verse afectada &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Quorvan cannot capture games: it found no folder of your own for its capture socket (%1). Set XDG_RUNTIME_DIR to a private folder of yours before starting Quorvan, then enable the proxy again.</source>
        <translation>Quorvan no puede capturar juegos: no encontró ninguna carpeta tuya para su socket de captura (%1). Define XDG_RUNTIME_DIR como una carpeta privada tuya antes de iniciar Quorvan y vuelve a activar el proxy.</translation>
    </message>
</context>
</TS>
