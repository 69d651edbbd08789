// The phone-camera ("/cam") and screen ("/screen") page of a remote input: it sends the
// camera or a shared screen to the switcher, shows the input's tally and the return picture,
// and reconnects by itself. Texts from outside enter the page through textContent only.
'use strict';
(function () {
  const TEXTS = {
    ko: {
      pipShow: '되돌림 화면 보기', pipHide: '되돌림 화면 숨기기', pipTap: '눌러서 크게 보기', screenTitle: 'PC 화면',
      phoneScreenTitle: '휴대폰 화면', connecting: '%1에 연결하는 중…', connected: '연결됨', reconnecting: '다시 연결하는 중…',
      slow: '연결됨 · 느림', waitingHost: '%1에서 이 입력이 아직 열리지 않았습니다. 잠시 뒤 다시 시도합니다.',
      noServer: '%1에 연결할 수 없습니다. 같은 네트워크(와이파이)인지 확인하세요. 다시 시도하는 중…', switchCam: '카메라 전환',
      micOn: '마이크 켜짐', micOff: '마이크 꺼짐', torch: '손전등', zoom: '확대', rotate: '휴대폰을 가로로 들면 화면이 넓게 나갑니다.',
      ok: '확인', startShare: '화면 공유 시작', stopShare: '공유 멈추기', shareAgain: '다시 공유하기',
      shareLead: '공유할 화면·창·탭을 고르면 %1에 바로 나타납니다.', shareAudio: '소리도 보내려면 공유 창에서 탭 또는 시스템 소리를 켜세요.',
      noAudio: '이 브라우저에서는 소리를 함께 보낼 수 없습니다. 화면만 보냅니다.', stoppedTitle: '화면 공유를 멈췄습니다',
      stoppedText: '다시 공유하려면 아래 단추를 누르세요.',
      notSecure: '보안 연결(HTTPS)이 아니어서 브라우저가 카메라를 막습니다. %1에서 받은 링크를 그대로 여세요.',
      cameraTitle: '카메라를 쓸 수 없습니다', cameraText: '브라우저(또는 휴대폰 설정)에서 카메라와 마이크를 허용한 뒤 다시 시도하세요. (%1)',
      retry: '다시 시도',
      noShareMobile: '이 휴대폰 브라우저는 화면을 공유할 수 없습니다. iPhone은 iOS 27부터 Safari에서 공유할 수 있고, Android와 이전 iOS 기기는 앞으로 나올 별도의 화면 전송 앱(VASK CAPTURE)으로 보내게 됩니다.',
      noShare: '이 브라우저는 화면 공유를 지원하지 않습니다. 최신 Chrome·Edge·Firefox·Safari로 여세요.',
      noShareTitle: '화면 공유를 쓸 수 없습니다', linkGoneTitle: '이 링크는 더 이상 쓰이지 않습니다',
      linkGoneText: '%1에서 링크를 새로 만들었거나 입력을 지웠습니다. %1에 보이는 새 QR 코드를 찍으세요.',
      replacedTitle: '다른 기기가 연결했습니다', replacedText: '같은 링크로 다른 기기가 연결해서 이 기기는 끊겼습니다.',
      reconnectBtn: '이 기기로 다시 연결', endedTitle: '연결이 끝났습니다', endedText: '%1에서 이 입력을 닫았습니다.',
      blocked: '잘못된 시도가 너무 많습니다. 잠시 뒤 자동으로 다시 시도합니다.', noLinkTitle: '링크가 올바르지 않습니다',
      noLinkText: '%1에 보이는 QR 코드를 찍거나 받은 링크를 그대로 여세요.'
    },
    en: {
      pipShow: 'Show return picture', pipHide: 'Hide return picture', pipTap: 'Tap to enlarge', screenTitle: 'PC screen',
      phoneScreenTitle: 'Phone screen', connecting: 'Connecting to %1…', connected: 'Connected', reconnecting: 'Reconnecting…',
      slow: 'Connected · slow', waitingHost: 'This input is not open in %1 yet. Trying again in a moment.',
      noServer: 'Cannot reach %1. Check that you are on the same network (Wi-Fi). Retrying…', switchCam: 'Switch camera',
      micOn: 'Microphone on', micOff: 'Microphone off', torch: 'Torch', zoom: 'Zoom',
      rotate: 'Hold the phone sideways for a wide picture.', ok: 'OK', startShare: 'Start sharing', stopShare: 'Stop sharing',
      shareAgain: 'Share again', shareLead: 'Pick a screen, window or tab to share and it appears in %1 right away.',
      shareAudio: 'To send sound too, switch on tab or system sound in the sharing dialog.',
      noAudio: 'This browser cannot send sound with the screen. Only the picture is sent.', stoppedTitle: 'Screen sharing stopped',
      stoppedText: 'Press the button below to share again.',
      notSecure: 'This is not a secure (HTTPS) connection, so the browser blocks the camera. Open the link from %1 exactly as it is.',
      cameraTitle: 'The camera cannot be used',
      cameraText: 'Allow the camera and microphone in your browser (or phone settings), then try again. (%1)', retry: 'Try again',
      noShareMobile: 'This phone browser cannot share its screen. iPhones can share from Safari from iOS 27 on; Android and older iOS devices will send their screen with a separate sender app (VASK CAPTURE) that is still to come.',
      noShare: 'This browser cannot share the screen. Open the link in a current Chrome, Edge, Firefox or Safari.',
      noShareTitle: 'Screen sharing is not available', linkGoneTitle: 'This link no longer works',
      linkGoneText: 'A new link was made in %1, or the input was removed. Scan the new QR code shown in %1.',
      replacedTitle: 'Another device connected', replacedText: 'Another device connected with the same link, so this one was disconnected.',
      reconnectBtn: 'Connect this device again', endedTitle: 'The connection has ended', endedText: 'The input was closed in %1.',
      blocked: 'Too many wrong attempts. Trying again automatically in a moment.', noLinkTitle: 'The link is not valid',
      noLinkText: 'Scan the QR code shown in %1, or open the link exactly as you received it.'
    },
    ja: {
      pipShow: 'リターン映像を表示', pipHide: 'リターン映像を隠す', pipTap: 'タップで拡大', screenTitle: 'PC 画面',
      phoneScreenTitle: 'スマートフォン画面', connecting: '%1に接続しています…', connected: '接続済み', reconnecting: '再接続しています…',
      slow: '接続済み · 低速', waitingHost: '%1でこの入力はまだ開かれていません。しばらくして再試行します。',
      noServer: '%1に接続できません。同じネットワーク(Wi-Fi)か確認してください。再試行しています…', switchCam: 'カメラ切替',
      micOn: 'マイクオン', micOff: 'マイクオフ', torch: 'ライト', zoom: 'ズーム', rotate: 'スマートフォンを横にすると広い映像になります。',
      ok: 'OK', startShare: '画面共有を開始', stopShare: '共有を停止', shareAgain: 'もう一度共有',
      shareLead: '共有する画面・ウィンドウ・タブを選ぶと、すぐに%1に表示されます。',
      shareAudio: '音声も送るには、共有ダイアログでタブまたはシステムの音声をオンにしてください。',
      noAudio: 'このブラウザーでは画面と一緒に音声を送れません。映像だけを送ります。', stoppedTitle: '画面共有を停止しました',
      stoppedText: 'もう一度共有するには下のボタンを押してください。',
      notSecure: '安全な接続(HTTPS)ではないため、ブラウザーがカメラをブロックします。%1から受け取ったリンクをそのまま開いてください。',
      cameraTitle: 'カメラを使えません', cameraText: 'ブラウザー(またはスマートフォンの設定)でカメラとマイクを許可してから、もう一度お試しください。(%1)',
      retry: 'もう一度',
      noShareMobile: 'このスマートフォンのブラウザーは画面を共有できません。iPhone は iOS 27 から Safari で共有できます。Android と以前の iOS 端末は、今後提供される専用の送信アプリ(VASK CAPTURE)で送ります。',
      noShare: 'このブラウザーは画面共有に対応していません。最新の Chrome・Edge・Firefox・Safari で開いてください。',
      noShareTitle: '画面共有を使えません', linkGoneTitle: 'このリンクはもう使えません',
      linkGoneText: '%1で新しいリンクが作られたか、入力が削除されました。%1に表示された新しい QR コードを読み取ってください。',
      replacedTitle: '別の端末が接続しました', replacedText: '同じリンクで別の端末が接続したため、この端末は切断されました。',
      reconnectBtn: 'この端末で再接続', endedTitle: '接続が終了しました', endedText: '%1でこの入力が閉じられました。',
      blocked: '誤った試行が多すぎます。しばらくすると自動で再試行します。', noLinkTitle: 'リンクが正しくありません',
      noLinkText: '%1に表示された QR コードを読み取るか、受け取ったリンクをそのまま開いてください。'
    },
    zh: {
      pipShow: '显示返送画面', pipHide: '隐藏返送画面', pipTap: '点按放大', screenTitle: 'PC 屏幕', phoneScreenTitle: '手机屏幕',
      connecting: '正在连接 %1…', connected: '已连接', reconnecting: '正在重新连接…', slow: '已连接 · 较慢',
      waitingHost: '%1 中尚未打开此输入。稍后将重试。', noServer: '无法连接到 %1。请确认在同一网络(Wi-Fi)中。正在重试…',
      switchCam: '切换摄像头', micOn: '麦克风已开', micOff: '麦克风已关', torch: '手电筒', zoom: '缩放',
      rotate: '横握手机可获得更宽的画面。', ok: '确定', startShare: '开始共享屏幕', stopShare: '停止共享', shareAgain: '再次共享',
      shareLead: '选择要共享的屏幕、窗口或标签页，它会立即出现在 %1 中。', shareAudio: '要同时发送声音，请在共享对话框中打开标签页或系统声音。',
      noAudio: '此浏览器无法随屏幕发送声音。只发送画面。', stoppedTitle: '屏幕共享已停止', stoppedText: '要再次共享，请按下面的按钮。',
      notSecure: '这不是安全连接(HTTPS)，浏览器会阻止摄像头。请按原样打开从 %1 获得的链接。', cameraTitle: '无法使用摄像头',
      cameraText: '请在浏览器(或手机设置)中允许摄像头和麦克风，然后重试。(%1)', retry: '重试',
      noShareMobile: '此手机浏览器无法共享屏幕。iPhone 从 iOS 27 起可在 Safari 中共享；Android 和较早的 iOS 设备将通过即将推出的独立发送应用(VASK CAPTURE)发送屏幕。',
      noShare: '此浏览器不支持屏幕共享。请用最新的 Chrome、Edge、Firefox 或 Safari 打开。', noShareTitle: '无法使用屏幕共享',
      linkGoneTitle: '此链接已失效', linkGoneText: '%1 中已创建新链接或删除了输入。请扫描 %1 中显示的新二维码。',
      replacedTitle: '另一台设备已连接', replacedText: '另一台设备用相同的链接连接，因此本设备已断开。', reconnectBtn: '用本设备重新连接',
      endedTitle: '连接已结束', endedText: '%1 中已关闭此输入。', blocked: '错误尝试过多。稍后将自动重试。',
      noLinkTitle: '链接无效', noLinkText: '请扫描 %1 中显示的二维码，或按原样打开收到的链接。'
    },
    de: {
      pipShow: 'Rückbild zeigen', pipHide: 'Rückbild ausblenden', pipTap: 'Zum Vergrößern tippen', screenTitle: 'PC-Bildschirm',
      phoneScreenTitle: 'Handybildschirm', connecting: 'Verbindung zu %1…', connected: 'Verbunden',
      reconnecting: 'Verbindung wird wiederhergestellt…', slow: 'Verbunden · langsam',
      waitingHost: 'Dieser Eingang ist in %1 noch nicht geöffnet. Gleich neuer Versuch.',
      noServer: '%1 ist nicht erreichbar. Prüfen Sie, ob Sie im selben Netzwerk (WLAN) sind. Neuer Versuch…',
      switchCam: 'Kamera wechseln', micOn: 'Mikrofon an', micOff: 'Mikrofon aus', torch: 'Licht', zoom: 'Zoom',
      rotate: 'Halten Sie das Handy quer für ein breites Bild.', ok: 'OK', startShare: 'Teilen starten', stopShare: 'Teilen beenden',
      shareAgain: 'Erneut teilen', shareLead: 'Wählen Sie einen Bildschirm, ein Fenster oder einen Tab – er erscheint sofort in %1.',
      shareAudio: 'Um auch Ton zu senden, schalten Sie im Freigabedialog Tab- oder Systemton ein.',
      noAudio: 'Dieser Browser kann keinen Ton mit dem Bildschirm senden. Nur das Bild wird gesendet.',
      stoppedTitle: 'Bildschirmfreigabe beendet', stoppedText: 'Drücken Sie unten, um erneut zu teilen.',
      notSecure: 'Dies ist keine sichere Verbindung (HTTPS), daher sperrt der Browser die Kamera. Öffnen Sie den Link aus %1 genau so, wie er ist.',
      cameraTitle: 'Die Kamera kann nicht verwendet werden',
      cameraText: 'Erlauben Sie Kamera und Mikrofon im Browser (oder in den Handyeinstellungen) und versuchen Sie es erneut. (%1)',
      retry: 'Erneut versuchen',
      noShareMobile: 'Dieser Handybrowser kann den Bildschirm nicht teilen. iPhones können ab iOS 27 in Safari teilen; Android- und ältere iOS-Geräte senden ihren Bildschirm künftig mit einer eigenen Sender-App (VASK CAPTURE).',
      noShare: 'Dieser Browser kann den Bildschirm nicht teilen. Öffnen Sie den Link in einem aktuellen Chrome, Edge, Firefox oder Safari.',
      noShareTitle: 'Bildschirmfreigabe nicht verfügbar', linkGoneTitle: 'Dieser Link funktioniert nicht mehr',
      linkGoneText: 'In %1 wurde ein neuer Link erstellt oder der Eingang entfernt. Scannen Sie den neuen QR-Code in %1.',
      replacedTitle: 'Ein anderes Gerät hat sich verbunden',
      replacedText: 'Ein anderes Gerät hat sich mit demselben Link verbunden, daher wurde dieses getrennt.',
      reconnectBtn: 'Dieses Gerät erneut verbinden', endedTitle: 'Die Verbindung ist beendet', endedText: 'Der Eingang wurde in %1 geschlossen.',
      blocked: 'Zu viele falsche Versuche. Gleich wird es automatisch erneut versucht.', noLinkTitle: 'Der Link ist ungültig',
      noLinkText: 'Scannen Sie den QR-Code in %1 oder öffnen Sie den Link genau so, wie Sie ihn erhalten haben.'
    },
    fr: {
      pipShow: 'Afficher l’image retour', pipHide: 'Masquer l’image retour', pipTap: 'Touchez pour agrandir', screenTitle: 'Écran du PC',
      phoneScreenTitle: 'Écran du téléphone', connecting: 'Connexion à %1…', connected: 'Connecté', reconnecting: 'Reconnexion…',
      slow: 'Connecté · lent', waitingHost: 'Cette entrée n’est pas encore ouverte dans %1. Nouvel essai dans un instant.',
      noServer: 'Impossible de joindre %1. Vérifiez que vous êtes sur le même réseau (Wi-Fi). Nouvel essai…',
      switchCam: 'Changer de caméra', micOn: 'Micro activé', micOff: 'Micro coupé', torch: 'Lampe', zoom: 'Zoom',
      rotate: 'Tenez le téléphone à l’horizontale pour une image large.', ok: 'OK', startShare: 'Partager l’écran',
      stopShare: 'Arrêter le partage', shareAgain: 'Partager à nouveau',
      shareLead: 'Choisissez un écran, une fenêtre ou un onglet : il apparaît aussitôt dans %1.',
      shareAudio: 'Pour envoyer aussi le son, activez le son de l’onglet ou du système dans la fenêtre de partage.',
      noAudio: 'Ce navigateur ne peut pas envoyer le son avec l’écran. Seule l’image est envoyée.', stoppedTitle: 'Partage d’écran arrêté',
      stoppedText: 'Appuyez sur le bouton ci-dessous pour partager à nouveau.',
      notSecure: 'Ce n’est pas une connexion sécurisée (HTTPS) : le navigateur bloque la caméra. Ouvrez le lien de %1 tel quel.',
      cameraTitle: 'La caméra ne peut pas être utilisée',
      cameraText: 'Autorisez la caméra et le micro dans le navigateur (ou les réglages du téléphone), puis réessayez. (%1)', retry: 'Réessayer',
      noShareMobile: 'Ce navigateur mobile ne peut pas partager l’écran. Les iPhone peuvent partager depuis Safari à partir d’iOS 27 ; les appareils Android et iOS plus anciens enverront leur écran avec une application d’envoi distincte (VASK CAPTURE) encore à venir.',
      noShare: 'Ce navigateur ne peut pas partager l’écran. Ouvrez le lien dans un Chrome, Edge, Firefox ou Safari récent.',
      noShareTitle: 'Partage d’écran indisponible', linkGoneTitle: 'Ce lien ne fonctionne plus',
      linkGoneText: 'Un nouveau lien a été créé dans %1, ou l’entrée a été supprimée. Scannez le nouveau code QR affiché dans %1.',
      replacedTitle: 'Un autre appareil s’est connecté',
      replacedText: 'Un autre appareil s’est connecté avec le même lien ; celui-ci a été déconnecté.',
      reconnectBtn: 'Reconnecter cet appareil', endedTitle: 'La connexion est terminée', endedText: 'L’entrée a été fermée dans %1.',
      blocked: 'Trop de tentatives erronées. Nouvel essai automatique dans un instant.', noLinkTitle: 'Le lien n’est pas valide',
      noLinkText: 'Scannez le code QR affiché dans %1, ou ouvrez le lien exactement tel que vous l’avez reçu.'
    },
    es: {
      pipShow: 'Mostrar imagen de retorno', pipHide: 'Ocultar imagen de retorno', pipTap: 'Toque para ampliar',
      screenTitle: 'Pantalla del PC', phoneScreenTitle: 'Pantalla del teléfono', connecting: 'Conectando con %1…',
      connected: 'Conectado', reconnecting: 'Reconectando…', slow: 'Conectado · lento',
      waitingHost: 'Esta entrada aún no está abierta en %1. Se volverá a intentar en un momento.',
      noServer: 'No se puede llegar a %1. Compruebe que está en la misma red (Wi-Fi). Reintentando…',
      switchCam: 'Cambiar cámara', micOn: 'Micrófono activado', micOff: 'Micrófono desactivado', torch: 'Linterna', zoom: 'Zoom',
      rotate: 'Sostenga el teléfono en horizontal para una imagen amplia.', ok: 'Aceptar', startShare: 'Compartir pantalla',
      stopShare: 'Dejar de compartir', shareAgain: 'Compartir de nuevo',
      shareLead: 'Elija una pantalla, ventana o pestaña y aparecerá en %1 al instante.',
      shareAudio: 'Para enviar también el sonido, active el sonido de la pestaña o del sistema en el diálogo de compartir.',
      noAudio: 'Este navegador no puede enviar sonido con la pantalla. Solo se envía la imagen.',
      stoppedTitle: 'Se dejó de compartir la pantalla', stoppedText: 'Pulse el botón de abajo para compartir de nuevo.',
      notSecure: 'No es una conexión segura (HTTPS), por lo que el navegador bloquea la cámara. Abra el enlace de %1 tal como está.',
      cameraTitle: 'No se puede usar la cámara',
      cameraText: 'Permita la cámara y el micrófono en el navegador (o en los ajustes del teléfono) y vuelva a intentarlo. (%1)',
      retry: 'Reintentar',
      noShareMobile: 'Este navegador del teléfono no puede compartir la pantalla. Los iPhone pueden compartir desde Safari a partir de iOS 27; los dispositivos Android e iOS anteriores enviarán su pantalla con una aplicación de envío aparte (VASK CAPTURE) que aún está por llegar.',
      noShare: 'Este navegador no puede compartir la pantalla. Abra el enlace en un Chrome, Edge, Firefox o Safari actual.',
      noShareTitle: 'Compartir pantalla no está disponible', linkGoneTitle: 'Este enlace ya no funciona',
      linkGoneText: 'Se creó un enlace nuevo en %1 o se eliminó la entrada. Escanee el nuevo código QR que se muestra en %1.',
      replacedTitle: 'Se conectó otro dispositivo',
      replacedText: 'Otro dispositivo se conectó con el mismo enlace, por lo que este se desconectó.',
      reconnectBtn: 'Volver a conectar este dispositivo', endedTitle: 'La conexión ha terminado', endedText: 'La entrada se cerró en %1.',
      blocked: 'Demasiados intentos incorrectos. Se volverá a intentar automáticamente en un momento.',
      noLinkTitle: 'El enlace no es válido', noLinkText: 'Escanee el código QR que se muestra en %1 o abra el enlace tal como lo recibió.'
    }
  };
  const call = window.VaskCall;
  const params = call.readParams();
  const lang = call.pageLanguage(params);
  const appName = document.body.dataset.app || '';
  const t = call.translator(TEXTS, lang, ['en'], appName);

  const $ = id => document.getElementById(id);
  const pathMatch = /^\/(cam|screen)(?:\/([A-Za-z0-9]+))?\/?$/.exec(location.pathname);
  const page = pathMatch ? pathMatch[1] : '';
  const room = pathMatch && pathMatch[2] ? pathMatch[2].toLowerCase() : '';
  const secret = (params.get('p') || '').trim();
  const stamp = params.get('stamp') === '1';
  const ua = navigator.userAgent || '';
  const phone = params.get('mobile') === '1' || /android|iphone|ipad|ipod|mobile/i.test(ua) ||
    (/macintosh/i.test(ua) && navigator.maxTouchPoints > 1);

  const state = {
    kind: page === 'cam' ? 'Camera' : (phone ? 'PhoneScreen' : 'Screen'),
    media: page === 'cam' ? { w: 1280, h: 720, fps: 30, kbps: 2500, audio: true, ret: { enabled: false, label: '', view: 'None' } }
      : { w: 1920, h: 1080, fps: 30, kbps: 5000, audio: false, ret: { enabled: false, label: '', view: 'None' } },
    iceServers: [], icePolicy: params.get('relay') === '1' ? 'relay' : 'all', facing: 'environment', mic: true,
    tally: 'off', colours: { program: '#ff2d3d', preview: '#1fe06a', programText: '#ffffff', previewText: '#0b0d0f' },
    delay: 1000, mediaError: '', ws: null, everOpened: false, joined: false, gaveUp: false, pc: null, pcSid: 0,
    newestSid: 0, heldOffer: null, remoteApplied: false, heldCandidates: [], stream: null, sharing: false,
    pipFrames: false, stats: null, statsTimer: 0, reports: 0, wakeLock: null, reconnectTimer: 0, restartTimer: 0
  };
  let pipStore = { big: false, hidden: false };
  try { pipStore = Object.assign(pipStore, JSON.parse(sessionStorage.getItem('vaskPip') || '{}')); } catch (ignored) { /* none */ }

  function deviceLabel() {
    let os = 'Other';
    const ios = /(iPhone|iPad|iPod)[^)]*OS (\d+)_(\d+)/.exec(ua);
    const android = /Android (\d+)/.exec(ua);
    if (ios) os = ios[1] + ' ' + ios[2] + '.' + ios[3];
    else if (android) os = 'Android ' + android[1];
    else if (/Macintosh/.test(ua)) os = navigator.maxTouchPoints > 1 ? 'iPad' : 'Mac';
    else if (/Windows/.test(ua)) os = 'Windows';
    let browser = 'Other';
    if (/Edg\//.test(ua)) browser = 'Edge';
    else if (/SamsungBrowser/.test(ua)) browser = 'Samsung';
    else if (/(Chrome|CriOS)\//.test(ua)) browser = 'Chrome';
    else if (/(Firefox|FxiOS)\//.test(ua)) browser = 'Firefox';
    else if (/Safari\//.test(ua)) browser = 'Safari';
    return (os + ' ' + browser).substring(0, 40);
  }
  const label = deviceLabel();

  function kindTitle() { return t(state.kind === 'PhoneScreen' ? 'phoneScreenTitle' : 'screenTitle'); }
  function applyTitle() {
    if (page === 'cam') {
      $('brand').textContent = appName + ' CAPTURE';
      document.title = appName + ' CAPTURE';
    } else {
      $('brand').textContent = appName + ' ' + kindTitle();
      document.title = kindTitle() + ' · ' + appName;
      $('startTitle').textContent = kindTitle();
    }
  }
  function setBadge(key, level) {
    $('badge').hidden = !key;
    $('badge').textContent = key ? t(key) : '';
    $('badge').className = 'badge ' + (level || '');
  }
  function setStatus(text) { $('status').textContent = text || ''; }
  function send(message) { call.send(state.ws, message); }

  function notice(titleKey, text, buttonKey, action, final) {
    $('notice').hidden = false;
    $('noticeTitle').textContent = t(titleKey);
    $('noticeText').textContent = text;
    $('noticeButton').hidden = !buttonKey;
    $('noticeButton').textContent = buttonKey ? t(buttonKey) : '';
    $('noticeButton').onclick = action || null;
    if (final) giveUp();
  }
  function clearNotice() { $('notice').hidden = true; }
  function giveUp() {
    state.gaveUp = true;
    clearTimeout(state.reconnectTimer);
    closePeer();
    if (state.ws) { const socket = state.ws; state.ws = null; socket.close(); }
    setBadge('');
    setStatus('');
    releaseWake();
  }

  async function holdWake() {
    if (state.wakeLock || !navigator.wakeLock || (!state.joined && !state.sharing)) return;
    try { state.wakeLock = await navigator.wakeLock.request('screen'); } catch (ignored) { state.wakeLock = null; }
  }
  function releaseWake() {
    if (state.wakeLock) state.wakeLock.release().catch(() => {});
    state.wakeLock = null;
  }

  // Tally: the colours the operator chose, a border and a badge for program and preview.
  function applyTally(message) {
    for (const key of ['program', 'preview', 'programText', 'previewText']) {
      if (typeof message[key] === 'string' && /^#[0-9a-fA-F]{6}$/.test(message[key])) state.colours[key] = message[key];
    }
    const before = state.tally;
    state.tally = message.state === 'program' || message.state === 'preview' ? message.state : 'off';
    const on = state.tally !== 'off';
    const colour = state.tally === 'program' ? state.colours.program : state.colours.preview;
    const text = state.tally === 'program' ? state.colours.programText : state.colours.previewText;
    $('tally').hidden = !on;
    $('tally').className = 'tally' + (page === 'screen' ? ' screenPage' : '');
    $('tally').style.borderColor = colour;
    $('onAir').hidden = !on;
    $('onAir').textContent = state.tally === 'program' ? 'ON AIR' : 'PREVIEW';
    $('onAir').style.background = colour;
    $('onAir').style.color = text;
    if (state.tally === 'program' && before !== 'program' && phone && navigator.vibrate) navigator.vibrate(120);
    placePip();
  }

  let testTimer = 0;
  let testCanvas = null; // held, or the browser may collect it and end its track
  function testTrack() {
    const canvas = testCanvas = document.createElement('canvas');
    canvas.width = state.media.w;
    canvas.height = state.media.h;
    const ctx = canvas.getContext('2d');
    const draw = () => {
      const w = canvas.width, s = w / 1280, now = new Date();
      ctx.fillStyle = page === 'cam' ? '#7a2a2a' : '#2a5a7a';
      ctx.fillRect(0, 0, w, canvas.height);
      ctx.fillStyle = '#fff';
      ctx.font = Math.round(64 * s) + 'px sans-serif';
      ctx.fillText(page + ' ' + now.toISOString().substring(11, 23), 80 * s, 400 * s);
      call.drawStamp(ctx, w, now.getTime());
    };
    draw();
    clearInterval(testTimer);
    testTimer = setInterval(draw, 1000 / state.media.fps);
    return canvas.captureStream(state.media.fps).getVideoTracks()[0];
  }
  const soundConstraints = () => ({ echoCancellation: false, noiseSuppression: false, autoGainControl: true, channelCount: { ideal: 1 } });

  function videoTrack() { return state.stream ? state.stream.getVideoTracks()[0] || null : null; }
  function audioTrack() { return state.stream ? state.stream.getAudioTracks()[0] || null : null; }
  function hasPicture() { return page === 'cam' ? !!state.stream || !!state.mediaError : state.sharing; }

  async function startCamera() {
    if (state.stream) state.stream.getTracks().forEach(track => track.stop());
    state.stream = null;
    try {
      if (stamp) {
        const stream = new MediaStream([testTrack()]);
        if (state.media.audio) {
          const sound = await navigator.mediaDevices.getUserMedia({ audio: soundConstraints() });
          sound.getAudioTracks().forEach(track => stream.addTrack(track));
        }
        state.stream = stream;
      } else {
        state.stream = await navigator.mediaDevices.getUserMedia({
          video: { facingMode: { ideal: state.facing }, width: { ideal: state.media.w }, height: { ideal: state.media.h },
            frameRate: { ideal: 30, max: 30 } },
          audio: state.media.audio ? soundConstraints() : false
        });
      }
      state.mediaError = '';
      clearNotice();
    } catch (error) {
      state.mediaError = error && error.name ? error.name : 'Error';
      notice('cameraTitle', window.isSecureContext ? t('cameraText', state.mediaError) : t('notSecure'), 'retry',
        () => { clearNotice(); startCamera().then(() => { putTracks(); answerHeld(); }); }, false);
      if (state.joined) send({ t: 'status', state: 'nomedia', error: state.mediaError });
    }
    const mic = audioTrack();
    if (mic) mic.enabled = state.mic;
    $('preview').srcObject = state.stream;
    $('preview').classList.toggle('mirror', !stamp && state.facing === 'user');
    updateCameraControls();
  }

  function updateCameraControls() {
    if (page !== 'cam') return;
    const track = videoTrack();
    const caps = track && track.getCapabilities ? track.getCapabilities() : {};
    $('flipButton').hidden = stamp;
    $('flipLabel').textContent = t('switchCam');
    $('torchButton').hidden = !caps.torch;
    $('torchLabel').textContent = t('torch');
    $('zoomBox').hidden = !caps.zoom;
    $('zoomLabel').textContent = t('zoom');
    if (caps.zoom) {
      const zoom = $('zoom');
      zoom.min = caps.zoom.min; zoom.max = caps.zoom.max; zoom.step = caps.zoom.step || 0.1;
      const settings = track.getSettings ? track.getSettings() : {};
      if (settings.zoom !== undefined) zoom.value = settings.zoom;
    }
    $('micButton').hidden = !audioTrack();
    $('micButton').classList.toggle('muted', !state.mic);
    $('micLabel').textContent = t(state.mic ? 'micOn' : 'micOff');
    placePip();
  }

  async function flipCamera() {
    const old = videoTrack();
    if (old) { old.stop(); state.stream.removeTrack(old); }
    const first = state.facing;
    state.facing = first === 'environment' ? 'user' : 'environment';
    const open = facing => navigator.mediaDevices.getUserMedia({
      video: { facingMode: { exact: facing }, width: { ideal: state.media.w }, height: { ideal: state.media.h }, frameRate: { ideal: 30, max: 30 } }
    });
    let fresh;
    try { fresh = await open(state.facing); } catch (ignored) {
      state.facing = first;
      try { fresh = await open(first); } catch (alsoIgnored) { fresh = null; }
    }
    const track = fresh ? fresh.getVideoTracks()[0] : null;
    if (track) state.stream.addTrack(track);
    $('torchButton').classList.remove('on');
    $('preview').srcObject = state.stream;
    $('preview').classList.toggle('mirror', state.facing === 'user');
    await putTracks();
    updateCameraControls();
  }

  async function startShare() {
    clearNotice();
    $('startNote').textContent = '';
    state.gaveUp = false;
    try {
      let stream;
      if (stamp) {
        stream = new MediaStream([testTrack()]);
        if (state.media.audio) {
          const sound = await navigator.mediaDevices.getUserMedia({ audio: soundConstraints() });
          sound.getAudioTracks().forEach(track => stream.addTrack(track));
        }
      } else {
        stream = await navigator.mediaDevices.getDisplayMedia({
          video: { width: { ideal: state.media.w }, height: { ideal: state.media.h }, frameRate: { ideal: state.media.fps, max: state.media.fps } },
          audio: state.media.audio ? { echoCancellation: false, noiseSuppression: false, autoGainControl: false } : false,
          systemAudio: state.media.audio ? 'include' : 'exclude', selfBrowserSurface: 'exclude', surfaceSwitching: 'include'
        });
      }
      state.stream = stream;
    } catch (error) {
      $('startNote').textContent = error && error.name ? error.name : '';
      return;
    }
    state.sharing = true;
    state.mediaError = '';
    const track = videoTrack();
    track.contentHint = state.media.fps >= 60 ? 'motion' : 'detail';
    track.addEventListener('ended', () => {
      if (!state.sharing) return;
      state.sharing = false;
      send({ t: 'status', state: 'stopped' });
      notice('stoppedTitle', t('stoppedText'), 'shareAgain', () => startShare(), false);
      showShareControls();
    });
    $('preview').srcObject = state.stream;
    showShareControls();
    send({ t: 'status', state: 'live' });
    if (state.media.audio && !audioTrack()) setBadge('noAudio', '');
    holdWake();
    if (!state.ws) { state.delay = 1000; connect(); return; }
    if (state.heldOffer) { answerHeld(); return; }
    if (state.pc) send({ t: 'restart' });
  }

  function stopShare() {
    state.sharing = false;
    if (state.stream) state.stream.getTracks().forEach(track => track.stop());
    state.stream = null;
    send({ t: 'bye' });
    giveUp();
    notice('stoppedTitle', t('stoppedText'), 'shareAgain', () => startShare(), false);
    showShareControls();
  }

  function showShareControls() {
    if (page !== 'screen') return;
    $('startView').hidden = state.sharing;
    $('stopButton').hidden = !state.sharing;
    $('stopLabel').textContent = t('stopShare');
    $('preview').hidden = !state.sharing;
    $('preview').classList.toggle('framed', state.sharing);
    placePip();
  }

  function qualityText() { return (state.media.h >= 1080 ? '1080p' : '720p') + ' · ' + state.media.fps + 'fps'; }

  function senderSettings() {
    if (!state.pc) return;
    for (const sender of state.pc.getSenders()) {
      if (!sender.track || sender.track.kind !== 'video') continue;
      const parameters = sender.getParameters();
      if (!parameters.encodings || !parameters.encodings.length) parameters.encodings = [{}];
      parameters.encodings[0].maxBitrate = state.media.kbps * 1000;
      parameters.encodings[0].maxFramerate = state.media.fps;
      parameters.degradationPreference = page === 'cam' ? 'balanced' : (state.media.fps >= 60 ? 'maintain-framerate' : 'maintain-resolution');
      sender.setParameters(parameters).catch(() => {});
    }
  }

  async function putTracks() {
    if (!state.pc) return;
    for (const transceiver of state.pc.getTransceivers()) {
      const kind = transceiver.receiver.track.kind;
      const track = kind === 'video' ? videoTrack() : audioTrack();
      if (transceiver.sender.track !== track) await transceiver.sender.replaceTrack(track).catch(() => {});
    }
    senderSettings();
  }

  // The media settings of "joined" and "config", field by field.
  async function applyMedia(media, fromConfig) {
    if (!media || typeof media !== 'object') media = {};
    const before = Object.assign({}, state.media);
    for (const key of ['w', 'h', 'fps', 'kbps']) if (Number.isFinite(media[key]) && media[key] > 0) state.media[key] = media[key];
    if (typeof media.audio === 'boolean') state.media.audio = media.audio;
    if (media.ret && typeof media.ret === 'object') {
      state.media.ret = { enabled: !!media.ret.enabled, label: String(media.ret.label || '').substring(0, 60), view: String(media.ret.view || 'None') };
    }
    $('quality').textContent = qualityText();
    updatePip();
    const sized = before.w !== state.media.w || before.h !== state.media.h;
    if (page === 'cam') {
      if (before.audio !== state.media.audio) {
        await startCamera();
        await putTracks();
        if (fromConfig || state.pc) send({ t: 'restart' });
      } else if (sized && !stamp && videoTrack()) {
        try {
          await videoTrack().applyConstraints({ width: { ideal: state.media.w }, height: { ideal: state.media.h }, frameRate: { ideal: 30, max: 30 } });
        } catch (ignored) { await startCamera(); }
        await putTracks();
      } else if (before.kbps !== state.media.kbps || before.fps !== state.media.fps) {
        senderSettings();
      }
    } else if (state.sharing && videoTrack()) {
      if (sized || before.fps !== state.media.fps) {
        await videoTrack().applyConstraints({ width: { ideal: state.media.w }, height: { ideal: state.media.h },
          frameRate: { ideal: state.media.fps, max: state.media.fps } }).catch(() => {});
        videoTrack().contentHint = state.media.fps >= 60 ? 'motion' : 'detail';
      }
      senderSettings();
    } else {
      $('startNote').textContent = state.media.audio ? t('shareAudio') : '';
    }
  }

  function connect() {
    if (state.gaveUp || (state.ws && state.ws.readyState <= WebSocket.OPEN)) return;
    clearTimeout(state.reconnectTimer);
    setBadge('connecting', '');
    const join = { t: 'join', name: label, password: secret, role: page };
    if (room) join.room = room;
    const socket = call.openSocket(join, onMessage);
    state.ws = socket;
    socket.addEventListener('open', () => { state.everOpened = true; });
    socket.onclose = () => {
      if (state.ws !== socket) return;
      state.ws = null;
      state.joined = false;
      closePeer();
      if (state.gaveUp) return;
      setBadge('reconnecting', '');
      if (!state.everOpened) setStatus(t('noServer'));
      state.reconnectTimer = setTimeout(connect, state.delay);
      state.delay = Math.min(state.delay * 2, 10000);
    };
  }

  function onMessage(message) {
    switch (message.t) {
    case 'joined':
      state.delay = 1000;
      state.joined = true;
      state.iceServers = Array.isArray(message.iceServers) ? message.iceServers : [];
      state.icePolicy = params.get('relay') === '1' || message.icePolicy === 'relay' ? 'relay' : 'all';
      if (['Camera', 'Screen', 'PhoneScreen'].includes(message.kind)) state.kind = message.kind;
      applyTitle();
      if (message.tally && typeof message.tally === 'object') applyTally(message.tally);
      if (!state.mediaError) clearNotice();
      setStatus('');
      applyMedia(message.media, false);
      if (state.mediaError) send({ t: 'status', state: 'nomedia', error: state.mediaError });
      else if (page === 'screen') {
        // A share that began before the socket opened is reported now.
        send({ t: 'status', state: state.sharing ? 'live' : 'idle' });
        if (!state.sharing) setBadge('connected', 'good');
      }
      holdWake();
      break;
    case 'error':
      if (message.code === 'password') {
        notice('linkGoneTitle', t('linkGoneText'), '', null, true);
        break;
      }
      if (message.code === 'blocked') { setStatus(t('blocked')); state.delay = 60000; } else { setStatus(t('waitingHost')); state.delay = 5000; }
      if (state.ws) state.ws.close();
      break;
    case 'sdp':
      if (message.sdp && message.sdp.type === 'offer') {
        state.heldOffer = message;
        state.newestSid = message.sid;
        answerHeld();
      }
      break;
    case 'ice':
      if (!message.candidate || message.sid !== state.pcSid || !state.pc) break;
      if (state.remoteApplied) state.pc.addIceCandidate(message.candidate).catch(() => {});
      else state.heldCandidates.push(message.candidate);
      break;
    case 'tally':
      applyTally(message);
      break;
    case 'config':
      applyMedia(message.media, true);
      break;
    case 'reconnect':
      closePeer();
      if (state.ws) state.ws.close();
      break;
    case 'replaced':
      notice('replacedTitle', t('replacedText'), 'reconnectBtn', () => { clearNotice(); state.gaveUp = false; state.delay = 1000; connect(); }, true);
      break;
    case 'ended':
      notice('endedTitle', t('endedText'), 'retry', () => location.reload(), true);
      break;
    }
  }

  function closePeer() {
    if (state.pc) { state.pc.onicecandidate = state.pc.ontrack = state.pc.onconnectionstatechange = null; state.pc.close(); }
    state.pc = null;
    state.remoteApplied = false;
    state.heldCandidates = [];
    clearTimeout(state.restartTimer);
    clearInterval(state.statsTimer);
    state.statsTimer = 0;
    state.pipFrames = false;
    updatePip();
  }

  function makePeer(sid) {
    closePeer();
    state.pcSid = sid;
    const pc = new RTCPeerConnection({ iceServers: state.iceServers, bundlePolicy: 'max-bundle', iceTransportPolicy: state.icePolicy });
    state.pc = pc;
    pc.onicecandidate = event => { if (event.candidate) send({ t: 'ice', sid, candidate: event.candidate.toJSON() }); };
    pc.ontrack = event => {
      if (event.track.kind !== 'video') return;
      $('pipVideo').srcObject = new MediaStream([event.track]);
      $('pipVideo').onloadeddata = () => { state.pipFrames = true; updatePip(); };
      $('pipVideo').play().catch(() => {});
    };
    pc.onconnectionstatechange = () => {
      if (state.pc !== pc) return;
      clearTimeout(state.restartTimer);
      const now = pc.connectionState;
      if (now === 'connected') {
        setBadge('connected', 'good');
        setStatus('');
        holdWake();
        startStats();
        if (state.media.ret.enabled) send({ t: 'status', state: 'pip', on: !pipStore.hidden });
      } else if (now === 'connecting' || now === 'disconnected') {
        setBadge('reconnecting', '');
      } else if (now === 'failed') {
        setBadge('reconnecting', 'bad');
        state.restartTimer = setTimeout(() => send({ t: 'restart' }), 2000);
      }
    };
  }

  // The offer's H.264 formats first, by packetization mode and profile, each at least level 4.2.
  function preferH264(sdp) {
    const lines = sdp.split('\r\n');
    const start = lines.findIndex(line => line.startsWith('m=video'));
    if (start < 0) return sdp;
    let end = lines.findIndex((line, i) => i > start && line.startsWith('m='));
    if (end < 0) end = lines.length;
    const h264 = [];
    for (let i = start; i < end; ++i) {
      const map = /^a=rtpmap:(\d+) H264\//i.exec(lines[i]);
      if (map) h264.push(map[1]);
    }
    if (!h264.length) return sdp;
    const score = {};
    for (let i = start; i < end; ++i) {
      const fmtp = /^a=fmtp:(\d+) (.*)$/.exec(lines[i]);
      if (!fmtp || !h264.includes(fmtp[1])) continue;
      let value = 0;
      if (/packetization-mode=1/.test(fmtp[2])) value += 4;
      const profile = /profile-level-id=([0-9a-fA-F]{6})/.exec(fmtp[2]);
      if (profile) {
        const id = profile[1].toLowerCase();
        if (id.startsWith('640c')) value += 2;
        else if (id.startsWith('42e0')) value += 1;
        if (parseInt(id.substring(4), 16) < 0x2a) lines[i] = lines[i].replace(profile[0], 'profile-level-id=' + profile[1].substring(0, 4) + '2a');
      }
      score[fmtp[1]] = value;
    }
    const parts = lines[start].split(' ');
    const types = parts.slice(3);
    const ranked = types.filter(pt => h264.includes(pt)).map((pt, index) => ({ pt, index }))
      .sort((a, b) => (score[b.pt] || 0) - (score[a.pt] || 0) || a.index - b.index).map(entry => entry.pt);
    lines[start] = parts.slice(0, 3).concat(ranked, types.filter(pt => !h264.includes(pt))).join(' ');
    return lines.join('\r\n');
  }

  // Whether the offer sends on each media line, by its mid.
  function offerSends(sdp) {
    const sends = {};
    for (const section of sdp.split(/\r\nm=/).slice(1)) {
      const mid = /\r\na=mid:([^\r\n]+)/.exec(section);
      const direction = /\r\na=(sendrecv|sendonly|recvonly|inactive)/.exec(section);
      if (mid) sends[mid[1]] = !direction || direction[1] === 'sendrecv' || direction[1] === 'sendonly';
    }
    return sends;
  }

  async function answerHeld() {
    const message = state.heldOffer;
    if (!message || !hasPicture()) return;
    state.heldOffer = null;
    const sid = message.sid;
    if (!state.pc || sid !== state.pcSid) makePeer(sid);
    const pc = state.pc;
    let sdp = message.sdp.sdp;
    if (page === 'cam' && (!stamp || params.get('h264') === '1')) sdp = preferH264(sdp);
    try {
      await pc.setRemoteDescription({ type: 'offer', sdp });
      if (state.pc !== pc) return;
      state.remoteApplied = true;
      const sends = offerSends(sdp);
      for (const transceiver of pc.getTransceivers()) {
        const kind = transceiver.receiver.track.kind;
        const track = kind === 'video' ? videoTrack() : audioTrack();
        const theySend = !!sends[transceiver.mid];
        await transceiver.sender.replaceTrack(track);
        transceiver.direction = track ? (theySend ? 'sendrecv' : 'sendonly') : (theySend ? 'recvonly' : 'inactive');
      }
      const answer = await pc.createAnswer();
      if (state.newestSid !== sid || state.pc !== pc) return;
      await pc.setLocalDescription(answer);
      send({ t: 'sdp', sid, sdp: { type: 'answer', sdp: answer.sdp } });
      const held = state.heldCandidates;
      state.heldCandidates = [];
      for (const candidate of held) pc.addIceCandidate(candidate).catch(() => {});
      senderSettings();
      if (page === 'cam') send({ t: 'status', state: 'live' });
    } catch (ignored) { /* a newer offer or a closed connection replaces this one */ }
  }

  // The return picture: bottom right inside the tally border, small or big, hidden by choice.
  function pipShown() { return state.media.ret.enabled && state.pipFrames && !pipStore.hidden; }
  function savePip() { try { sessionStorage.setItem('vaskPip', JSON.stringify(pipStore)); } catch (ignored) { /* none */ } }
  function updatePip() {
    const labelColour = state.media.ret.view === 'Program' ? state.colours.program : state.media.ret.view === 'Preview' ? state.colours.preview : '#e8eaee';
    $('pipLabel').textContent = state.media.ret.label;
    $('pipLabel').style.color = labelColour;
    $('pipShow').textContent = t('pipShow') + (state.media.ret.label ? ' · ' + state.media.ret.label : '');
    $('pipShow').style.color = labelColour;
    $('pip').hidden = !pipShown();
    $('pipShow').hidden = !(state.media.ret.enabled && state.pipFrames && pipStore.hidden);
    $('pipClose').title = t('pipHide');
    $('pip').title = t('pipTap');
    placePip();
  }
  function placePip() {
    const pip = $('pip');
    if (pip.hidden) return;
    const W = window.innerWidth, H = window.innerHeight, margin = 18;
    const top = $('header').getBoundingClientRect().bottom + 44;
    const controls = $('controls').getBoundingClientRect();
    const controlsShown = Array.from($('controls').children).some(child => !child.hidden);
    let width = pipStore.big ? Math.min(560, W - 2 * margin) : Math.min(240, Math.max(136, W * 0.34));
    width = Math.max(96, width);
    const besideBottom = margin, aboveBottom = controlsShown ? H - controls.top + 12 : margin;
    const besideRoom = controlsShown ? W - controls.right - margin * 2 : W;
    const bottom = besideRoom >= width ? besideBottom : aboveBottom;
    const free = H - top - bottom;
    let height = width * 9 / 16;
    if (height > free) { height = Math.max(54, free); width = height * 16 / 9; }
    pip.style.width = Math.round(width) + 'px';
    pip.style.height = Math.round(height) + 'px';
    pip.style.right = 'calc(' + margin + 'px + env(safe-area-inset-right))';
    pip.style.bottom = Math.round(bottom) + 'px';
  }
  const pipActions = {
    tap: () => { pipStore.big = !pipStore.big; savePip(); placePip(); },
    hide: () => { pipStore.hidden = true; savePip(); updatePip(); send({ t: 'status', state: 'pip', on: false }); },
    show: () => { pipStore.hidden = false; savePip(); updatePip(); send({ t: 'status', state: 'pip', on: true }); }
  };

  function averageColour(video) {
    if (!video.videoWidth) return '';
    const canvas = document.createElement('canvas');
    canvas.width = 16; canvas.height = 16;
    const ctx = canvas.getContext('2d', { willReadFrequently: true });
    ctx.drawImage(video, video.videoWidth / 4, video.videoHeight / 4, video.videoWidth / 2, video.videoHeight / 2, 0, 0, 16, 16);
    const data = ctx.getImageData(0, 0, 16, 16).data;
    const sum = [0, 0, 0];
    for (let i = 0; i < data.length; i += 4) { sum[0] += data[i]; sum[1] += data[i + 1]; sum[2] += data[i + 2]; }
    return '#' + sum.map(v => Math.round(v / 256).toString(16).padStart(2, '0')).join('');
  }
  function box(id) {
    const el = $(id);
    if (!el || el.hidden) return null;
    const r = el.getBoundingClientRect();
    return { x: Math.round(r.left), y: Math.round(r.top), w: Math.round(r.width), h: Math.round(r.height) };
  }

  function startStats() {
    if (state.statsTimer) return;
    let last = null;
    state.statsTimer = setInterval(async () => {
      const pc = state.pc;
      if (!pc) return;
      const report = await pc.getStats();
      let out = null, inbound = null, remote = null, pair = null;
      const candidates = {}, codecs = {};
      report.forEach(entry => {
        if (entry.type === 'outbound-rtp' && entry.kind === 'video') out = entry;
        else if (entry.type === 'inbound-rtp' && entry.kind === 'video') inbound = entry;
        else if (entry.type === 'remote-inbound-rtp' && entry.kind === 'video') remote = entry;
        else if (entry.type === 'candidate-pair' && entry.state === 'succeeded' && (entry.nominated || entry.selected)) pair = entry;
        else if (entry.type === 'local-candidate' || entry.type === 'remote-candidate') candidates[entry.id] = entry;
        else if (entry.type === 'codec') codecs[entry.id] = entry;
      });
      const now = performance.now();
      const seconds = last ? (now - last.at) / 1000 : 0;
      const sent = out ? out.framesSent || 0 : 0, bytes = out ? out.bytesSent || 0 : 0;
      const decoded = inbound ? inbound.framesDecoded || 0 : 0, received = inbound ? inbound.bytesReceived || 0 : 0;
      const rate = (value, before) => seconds > 0 ? Math.max(0, (value - before) / seconds) : 0;
      const fps = last ? rate(sent, last.sent) : 0;
      const local = pair ? candidates[pair.localCandidateId] : null, far = pair ? candidates[pair.remoteCandidateId] : null;
      const connected = pc.connectionState === 'connected';
      const stats = {
        t: 'guest-stats', page, joined: state.joined, connected, tally: state.tally, lang: call.HTML_LANG[lang],
        video: { w: out ? out.frameWidth || 0 : 0, h: out ? out.frameHeight || 0 : 0, sent, fps: Math.round(fps * 10) / 10,
          kbps: last ? Math.round(rate(bytes, last.bytes) * 8 / 1000) : 0,
          codec: out && codecs[out.codecId] ? String(codecs[out.codecId].mimeType || '').replace(/^video\//, '') : '' },
        route: local && far && (local.candidateType === 'relay' || far.candidateType === 'relay') ? 'relay' : (local ? local.candidateType : ''),
        rttMs: pair && pair.currentRoundTripTime !== undefined ? Math.round(pair.currentRoundTripTime * 1000) : -1,
        text: (document.body.innerText || '').substring(0, 1500),
        pip: { w: inbound ? inbound.frameWidth || 0 : 0, h: inbound ? inbound.frameHeight || 0 : 0, decoded,
          fps: last ? Math.round(rate(decoded, last.decoded) * 10) / 10 : 0, kbps: last ? Math.round(rate(received, last.received) * 8 / 1000) : 0,
          shown: pipShown(), big: pipStore.big, hiddenByUser: pipStore.hidden, label: state.media.ret.label }
      };
      if (stamp) {
        stats.pipColor = averageColour($('pipVideo'));
        stats.layout = { pip: box('pip'), pipShow: box('pipShow'), badge: box('onAir'), header: box('header'), controls: box('controls') };
        stats.h264 = !!(window.RTCRtpSender && RTCRtpSender.getCapabilities &&
          (RTCRtpSender.getCapabilities('video') || { codecs: [] }).codecs.some(codec => /h264/i.test(codec.mimeType)));
      }
      last = { at: now, sent, bytes, decoded, received };
      state.stats = stats;
      call.postToHost(stats);
      if (connected) {
        setBadge(fps > 0 && fps < 10 ? 'slow' : 'connected', fps > 0 && fps < 10 ? '' : 'good');
        if (++state.reports % 5 === 0) sendDiag(stats, out, remote, pair);
      }
    }, 1000);
  }

  function sendDiag(stats, out, remote, pair) {
    const track = videoTrack();
    const settings = track && track.getSettings ? track.getSettings() : {};
    send({
      t: 'diag', page, dev: label, orient: window.innerWidth >= window.innerHeight ? 'landscape' : 'portrait',
      cam: { w: settings.width || 0, h: settings.height || 0, fps: settings.frameRate || 0, facing: settings.facingMode || '' },
      want: { w: state.media.w, h: state.media.h, fps: state.media.fps, kbps: state.media.kbps },
      out: { w: stats.video.w, h: stats.video.h, fps: stats.video.fps, kbps: stats.video.kbps, codec: stats.video.codec,
        profile: '', impl: out ? out.encoderImplementation || '' : '', limit: out ? out.qualityLimitationReason || '' : '',
        cpuS: out && out.qualityLimitationDurations ? out.qualityLimitationDurations.cpu || 0 : 0,
        bwS: out && out.qualityLimitationDurations ? out.qualityLimitationDurations.bandwidth || 0 : 0,
        targetKbps: out && out.targetBitrate ? Math.round(out.targetBitrate / 1000) : 0, retx: out ? out.retransmittedPacketsSent || 0 : 0,
        nack: out ? out.nackCount || 0 : 0, pli: out ? out.pliCount || 0 : 0 },
      net: { route: stats.route, proto: '', rtt: stats.rttMs, availKbps: pair && pair.availableOutgoingBitrate ? Math.round(pair.availableOutgoingBitrate / 1000) : 0,
        lossPct: remote && remote.fractionLost !== undefined ? Math.round(remote.fractionLost * 1000) / 10 : 0,
        jitterMs: remote && remote.jitter !== undefined ? Math.round(remote.jitter * 1000) : 0 }
    });
  }

  function wire() {
    $('flipButton').addEventListener('click', () => { flipCamera(); });
    $('micButton').addEventListener('click', () => {
      state.mic = !state.mic;
      if (audioTrack()) audioTrack().enabled = state.mic;
      updateCameraControls();
      send({ t: 'status', state: 'live', mic: state.mic });
    });
    $('torchButton').addEventListener('click', () => {
      const on = !$('torchButton').classList.contains('on');
      const track = videoTrack();
      if (track) track.applyConstraints({ advanced: [{ torch: on }] }).then(() => $('torchButton').classList.toggle('on', on)).catch(() => {});
    });
    $('zoom').addEventListener('input', () => {
      const track = videoTrack();
      if (track) track.applyConstraints({ advanced: [{ zoom: Number($('zoom').value) }] }).catch(() => {});
    });
    $('startButton').addEventListener('click', () => { startShare(); });
    $('stopButton').addEventListener('click', () => stopShare());
    $('pip').addEventListener('click', event => { if (event.target !== $('pipClose')) pipActions.tap(); });
    $('pipClose').addEventListener('click', () => pipActions.hide());
    $('pipShow').addEventListener('click', () => pipActions.show());
    $('rotateOk').addEventListener('click', () => {
      $('rotateHint').hidden = true;
      try { sessionStorage.setItem('vaskRotateOk', '1'); } catch (ignored) { /* none */ }
    });
    window.addEventListener('resize', () => { placePip(); updateRotateHint(); });
    window.addEventListener('orientationchange', () => setTimeout(placePip, 300));
    document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'visible') holdWake(); });
    document.addEventListener('pointerdown', () => holdWake());
    window.addEventListener('beforeunload', () => send({ t: 'bye' }));
  }

  function updateRotateHint() {
    let dismissed = false;
    try { dismissed = sessionStorage.getItem('vaskRotateOk') === '1'; } catch (ignored) { /* none */ }
    $('rotateHint').hidden = !(page === 'cam' && phone) || dismissed || window.innerWidth > window.innerHeight;
  }

  window.__remoteStats = () => state.stats;
  window.__pip = pipActions;

  document.documentElement.lang = call.HTML_LANG[lang];
  $('rotateText').textContent = t('rotate');
  $('rotateOk').textContent = t('ok');
  $('startButton').textContent = t('startShare');
  applyTitle();
  wire();
  if (!page || !secret) {
    notice('noLinkTitle', t('noLinkText'), '', null, true);
    return;
  }
  $('quality').textContent = qualityText();
  // Before any connection the embedded browser's test reads the page's words each second.
  if (stamp && window.chrome && window.chrome.webview) {
    const early = setInterval(() => {
      if (state.statsTimer) { clearInterval(early); return; }
      call.postToHost({ page, joined: state.joined, connected: false, tally: state.tally, lang: call.HTML_LANG[lang],
        text: (document.body.innerText || '').substring(0, 1500) });
    }, 1000);
  }
  if (page === 'cam') {
    updateRotateHint();
    if (!navigator.mediaDevices && !stamp) {
      notice('noShareTitle', window.isSecureContext ? t('noShare') : t('notSecure'), '', null, true);
      return;
    }
    startCamera().then(() => connect());
  } else {
    $('shareLead').textContent = t('shareLead');
    showShareControls();
    if (!stamp && !(navigator.mediaDevices && navigator.mediaDevices.getDisplayMedia)) {
      state.mediaError = 'getDisplayMedia';
      $('startButton').hidden = true;
      $('startTitle').textContent = t('noShareTitle');
      $('shareLead').textContent = phone ? t('noShareMobile') : (window.isSecureContext ? t('noShare') : t('notSecure'));
    }
    connect();
    if (params.get('autostart') === '1' && !state.mediaError) startShare();
  }
})();
