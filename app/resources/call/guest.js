// The guest page of a video call: camera and microphone check, join by name and password, and
// the call with the switcher's return picture. Every text from outside (names, chat, server
// messages) enters the page through textContent, never as markup.
'use strict';
(function () {
  const TEXTS = {
    ko: {
      title: '방송에 참가하기', lead: '카메라와 마이크를 확인한 뒤 이름과 비밀번호를 넣고 참가하세요.', cameraOff: '카메라 꺼짐',
      permAllow: '허용', retry: '다시 시도', name: '이름', namePh: '화면에 보일 이름', password: '비밀번호',
      passwordPh: '운영자에게 받은 비밀번호', camera: '카메라', mic: '마이크', hint: '이어폰을 쓰면 소리가 울리지 않습니다.',
      join: '참가', waiting: '호스트와 연결하는 중…', chat: '채팅', close: '닫기', message: '메시지', send: '보내기',
      settings: '설정', echo: '에코 제거', noise: '잡음 줄이기', agc: '자동 음량', apply: '적용', leave: '나가기',
      endedTitle: '통화가 끝났습니다', rejoin: '다시 참가', needName: '이름과 비밀번호를 넣으세요.',
      lostTitle: '연결이 끊겼습니다', lostText: '네트워크를 확인하고 다시 참가하세요.', noServer: '서버에 연결할 수 없습니다.',
      pillHost: '호스트와 연결하는 중', joinedChat: '%1에 참가했습니다.', cannotJoin: '참가할 수 없습니다.',
      replaced: '같은 비밀번호로 다른 사람이 참가했습니다.', hostEnded: '호스트가 통화를 끝냈습니다.', connected: '연결됨',
      reconnecting: '다시 연결하는 중', failedRetry: '연결 실패 · 다시 시도하는 중', slow: '연결됨 · 느림',
      leftTitle: '통화에서 나왔습니다', leftText: '다시 참가하려면 아래 단추를 누르세요.',
      notSecure: '이 주소는 보안 연결(HTTPS)이 아니어서 브라우저가 카메라와 마이크를 막습니다. 운영자에게 받은 https 링크로 여세요.',
      allowBrowser: '카메라와 마이크를 쓸 수 있도록 브라우저에서 허용해 주세요. (%1)',
      noMedia: '이 브라우저(또는 HTTPS가 아닌 주소)에서는 카메라를 쓸 수 없습니다. 최신 Chrome·Edge·Firefox·Safari로 https 링크를 여세요.'
    },
    en: {
      title: 'Join the broadcast', lead: 'Check your camera and microphone, then enter your name and the password to join.',
      cameraOff: 'Camera off', permAllow: 'Allow', retry: 'Try again', name: 'Name', namePh: 'The name others will see',
      password: 'Password', passwordPh: 'The password from the operator', camera: 'Camera', mic: 'Microphone',
      hint: 'Earphones keep your sound from echoing.', join: 'Join', waiting: 'Connecting to the host…', chat: 'Chat',
      close: 'Close', message: 'Message', send: 'Send', settings: 'Settings', echo: 'Echo cancellation',
      noise: 'Noise reduction', agc: 'Automatic level', apply: 'Apply', leave: 'Leave', endedTitle: 'The call has ended',
      rejoin: 'Join again', needName: 'Enter your name and the password.', lostTitle: 'Connection lost',
      lostText: 'Check your network and join again.', noServer: 'Cannot connect to the server.',
      pillHost: 'Connecting to the host', joinedChat: 'You joined %1.', cannotJoin: 'Cannot join.',
      replaced: 'Someone else joined with the same password.', hostEnded: 'The host ended the call.', connected: 'Connected',
      reconnecting: 'Reconnecting', failedRetry: 'Connection failed · retrying', slow: 'Connected · slow',
      leftTitle: 'You left the call', leftText: 'Press the button below to join again.',
      notSecure: 'This address is not a secure connection (HTTPS), so the browser blocks the camera and microphone. Open the https link you received from the operator.',
      allowBrowser: 'Please allow the camera and microphone in your browser. (%1)',
      noMedia: 'This browser (or an address without HTTPS) cannot use the camera. Open the https link in a current Chrome, Edge, Firefox or Safari.',
      err_blocked: 'Too many wrong passwords. Please try again later.', err_password: 'The password is not correct.',
      err_room: 'The link is not valid. Open the link exactly as you received it from the operator.',
      err_offline: 'The host is not available yet (or the connection to the host was interrupted). Trying again automatically in a moment.',
      err_auth: 'The operator key is not correct.'
    },
    ja: {
      title: '放送に参加', lead: 'カメラとマイクを確認してから、名前とパスワードを入力して参加してください。', cameraOff: 'カメラオフ',
      permAllow: '許可', retry: 'もう一度', name: '名前', namePh: '画面に表示される名前', password: 'パスワード',
      passwordPh: 'オペレーターから受け取ったパスワード', camera: 'カメラ', mic: 'マイク', hint: 'イヤホンを使うと音が反響しません。',
      join: '参加', waiting: 'ホストに接続しています…', chat: 'チャット', close: '閉じる', message: 'メッセージ', send: '送信',
      settings: '設定', echo: 'エコー除去', noise: 'ノイズ低減', agc: '自動音量', apply: '適用', leave: '退出',
      endedTitle: '通話が終了しました', rejoin: 'もう一度参加', needName: '名前とパスワードを入力してください。',
      lostTitle: '接続が切れました', lostText: 'ネットワークを確認して、もう一度参加してください。', noServer: 'サーバーに接続できません。',
      pillHost: 'ホストに接続中', joinedChat: '%1に参加しました。', cannotJoin: '参加できません。',
      replaced: '同じパスワードで別の人が参加しました。', hostEnded: 'ホストが通話を終了しました。', connected: '接続済み',
      reconnecting: '再接続中', failedRetry: '接続失敗 · 再試行中', slow: '接続済み · 低速',
      leftTitle: '通話から退出しました', leftText: 'もう一度参加するには下のボタンを押してください。',
      notSecure: 'このアドレスは安全な接続(HTTPS)ではないため、ブラウザーがカメラとマイクをブロックします。オペレーターから受け取った https リンクを開いてください。',
      allowBrowser: 'ブラウザーでカメラとマイクの使用を許可してください。(%1)',
      noMedia: 'このブラウザー(または HTTPS でないアドレス)ではカメラを使えません。最新の Chrome・Edge・Firefox・Safari で https リンクを開いてください。',
      err_blocked: 'パスワードの誤りが多すぎます。しばらくしてからもう一度お試しください。', err_password: 'パスワードが正しくありません。',
      err_room: 'リンクが無効です。オペレーターから受け取ったとおりにリンクを開いてください。',
      err_offline: 'ホストはまだ利用できません(またはホストとの接続が中断されました)。まもなく自動で再試行します。',
      err_auth: 'オペレーターキーが正しくありません。'
    },
    zh: {
      title: '加入直播', lead: '检查摄像头和麦克风后，输入姓名和密码加入。', cameraOff: '摄像头已关闭', permAllow: '允许',
      retry: '重试', name: '姓名', namePh: '他人看到的姓名', password: '密码', passwordPh: '操作员提供的密码', camera: '摄像头',
      mic: '麦克风', hint: '使用耳机可以避免回声。', join: '加入', waiting: '正在连接主持人…', chat: '聊天', close: '关闭',
      message: '消息', send: '发送', settings: '设置', echo: '回声消除', noise: '降噪', agc: '自动音量', apply: '应用',
      leave: '离开', endedTitle: '通话已结束', rejoin: '重新加入', needName: '请输入姓名和密码。', lostTitle: '连接已断开',
      lostText: '请检查网络后重新加入。', noServer: '无法连接到服务器。', pillHost: '正在连接主持人', joinedChat: '你已加入 %1。',
      cannotJoin: '无法加入。', replaced: '有人用相同的密码加入了。', hostEnded: '主持人结束了通话。', connected: '已连接',
      reconnecting: '正在重新连接', failedRetry: '连接失败 · 正在重试', slow: '已连接 · 较慢', leftTitle: '你已离开通话',
      leftText: '要重新加入，请按下面的按钮。',
      notSecure: '此地址不是安全连接(HTTPS)，浏览器会阻止摄像头和麦克风。请打开操作员提供的 https 链接。',
      allowBrowser: '请在浏览器中允许使用摄像头和麦克风。(%1)',
      noMedia: '此浏览器(或非 HTTPS 地址)无法使用摄像头。请用最新的 Chrome、Edge、Firefox 或 Safari 打开 https 链接。',
      err_blocked: '密码错误次数过多。请稍后再试。', err_password: '密码不正确。',
      err_room: '链接无效。请按操作员提供的原样打开链接。', err_offline: '主持人尚不可用(或与主持人的连接已中断)。稍后将自动重试。',
      err_auth: '操作员密钥不正确。'
    },
    de: {
      title: 'Der Sendung beitreten', lead: 'Prüfen Sie Kamera und Mikrofon, geben Sie dann Ihren Namen und das Passwort ein.',
      cameraOff: 'Kamera aus', permAllow: 'Erlauben', retry: 'Erneut versuchen', name: 'Name', namePh: 'Der Name, den andere sehen',
      password: 'Passwort', passwordPh: 'Das Passwort vom Operator', camera: 'Kamera', mic: 'Mikrofon',
      hint: 'Mit Kopfhörern entsteht kein Echo.', join: 'Beitreten', waiting: 'Verbindung zum Host wird hergestellt…',
      chat: 'Chat', close: 'Schließen', message: 'Nachricht', send: 'Senden', settings: 'Einstellungen',
      echo: 'Echounterdrückung', noise: 'Rauschminderung', agc: 'Automatischer Pegel', apply: 'Übernehmen', leave: 'Verlassen',
      endedTitle: 'Der Anruf ist beendet', rejoin: 'Erneut beitreten', needName: 'Geben Sie Ihren Namen und das Passwort ein.',
      lostTitle: 'Verbindung verloren', lostText: 'Prüfen Sie Ihr Netzwerk und treten Sie erneut bei.',
      noServer: 'Keine Verbindung zum Server möglich.', pillHost: 'Verbindung zum Host', joinedChat: 'Sie sind %1 beigetreten.',
      cannotJoin: 'Beitritt nicht möglich.', replaced: 'Jemand anderes ist mit demselben Passwort beigetreten.',
      hostEnded: 'Der Host hat den Anruf beendet.', connected: 'Verbunden', reconnecting: 'Verbindung wird wiederhergestellt',
      failedRetry: 'Verbindung fehlgeschlagen · neuer Versuch', slow: 'Verbunden · langsam', leftTitle: 'Sie haben den Anruf verlassen',
      leftText: 'Drücken Sie unten, um erneut beizutreten.',
      notSecure: 'Diese Adresse ist keine sichere Verbindung (HTTPS), daher sperrt der Browser Kamera und Mikrofon. Öffnen Sie den https-Link, den Sie vom Operator erhalten haben.',
      allowBrowser: 'Bitte erlauben Sie Kamera und Mikrofon im Browser. (%1)',
      noMedia: 'Dieser Browser (oder eine Adresse ohne HTTPS) kann die Kamera nicht verwenden. Öffnen Sie den https-Link in einem aktuellen Chrome, Edge, Firefox oder Safari.',
      err_blocked: 'Zu viele falsche Passwörter. Bitte versuchen Sie es später erneut.', err_password: 'Das Passwort ist nicht korrekt.',
      err_room: 'Der Link ist ungültig. Öffnen Sie ihn genau so, wie Sie ihn vom Operator erhalten haben.',
      err_offline: 'Der Host ist noch nicht erreichbar (oder die Verbindung wurde unterbrochen). Gleich wird es automatisch erneut versucht.',
      err_auth: 'Der Operator-Schlüssel ist nicht korrekt.'
    },
    fr: {
      title: 'Rejoindre l’émission', lead: 'Vérifiez la caméra et le micro, puis saisissez votre nom et le mot de passe.',
      cameraOff: 'Caméra coupée', permAllow: 'Autoriser', retry: 'Réessayer', name: 'Nom', namePh: 'Le nom que les autres verront',
      password: 'Mot de passe', passwordPh: 'Le mot de passe de l’opérateur', camera: 'Caméra', mic: 'Micro',
      hint: 'Des écouteurs évitent l’écho.', join: 'Rejoindre', waiting: 'Connexion à l’hôte…', chat: 'Discussion',
      close: 'Fermer', message: 'Message', send: 'Envoyer', settings: 'Réglages', echo: 'Annulation d’écho',
      noise: 'Réduction du bruit', agc: 'Niveau automatique', apply: 'Appliquer', leave: 'Quitter',
      endedTitle: 'L’appel est terminé', rejoin: 'Rejoindre à nouveau', needName: 'Saisissez votre nom et le mot de passe.',
      lostTitle: 'Connexion perdue', lostText: 'Vérifiez votre réseau et rejoignez à nouveau.',
      noServer: 'Impossible de se connecter au serveur.', pillHost: 'Connexion à l’hôte', joinedChat: 'Vous avez rejoint %1.',
      cannotJoin: 'Impossible de rejoindre.', replaced: 'Quelqu’un d’autre a rejoint avec le même mot de passe.',
      hostEnded: 'L’hôte a terminé l’appel.', connected: 'Connecté', reconnecting: 'Reconnexion',
      failedRetry: 'Échec de la connexion · nouvel essai', slow: 'Connecté · lent', leftTitle: 'Vous avez quitté l’appel',
      leftText: 'Appuyez sur le bouton ci-dessous pour rejoindre à nouveau.',
      notSecure: 'Cette adresse n’est pas une connexion sécurisée (HTTPS) : le navigateur bloque la caméra et le micro. Ouvrez le lien https reçu de l’opérateur.',
      allowBrowser: 'Autorisez la caméra et le micro dans votre navigateur. (%1)',
      noMedia: 'Ce navigateur (ou une adresse sans HTTPS) ne peut pas utiliser la caméra. Ouvrez le lien https dans un Chrome, Edge, Firefox ou Safari récent.',
      err_blocked: 'Trop de mots de passe erronés. Réessayez plus tard.', err_password: 'Le mot de passe est incorrect.',
      err_room: 'Le lien n’est pas valide. Ouvrez-le exactement tel que l’opérateur vous l’a donné.',
      err_offline: 'L’hôte n’est pas encore disponible (ou la connexion a été interrompue). Nouvel essai automatique dans un instant.',
      err_auth: 'La clé de l’opérateur est incorrecte.'
    },
    es: {
      title: 'Unirse a la emisión', lead: 'Compruebe la cámara y el micrófono y escriba su nombre y la contraseña para unirse.',
      cameraOff: 'Cámara apagada', permAllow: 'Permitir', retry: 'Reintentar', name: 'Nombre', namePh: 'El nombre que verán los demás',
      password: 'Contraseña', passwordPh: 'La contraseña del operador', camera: 'Cámara', mic: 'Micrófono',
      hint: 'Con auriculares el sonido no hace eco.', join: 'Unirse', waiting: 'Conectando con el anfitrión…', chat: 'Chat',
      close: 'Cerrar', message: 'Mensaje', send: 'Enviar', settings: 'Ajustes', echo: 'Cancelación de eco',
      noise: 'Reducción de ruido', agc: 'Nivel automático', apply: 'Aplicar', leave: 'Salir', endedTitle: 'La llamada ha terminado',
      rejoin: 'Volver a unirse', needName: 'Escriba su nombre y la contraseña.', lostTitle: 'Conexión perdida',
      lostText: 'Compruebe la red y vuelva a unirse.', noServer: 'No se puede conectar con el servidor.',
      pillHost: 'Conectando con el anfitrión', joinedChat: 'Se ha unido a %1.', cannotJoin: 'No se puede unir.',
      replaced: 'Otra persona se unió con la misma contraseña.', hostEnded: 'El anfitrión terminó la llamada.',
      connected: 'Conectado', reconnecting: 'Reconectando', failedRetry: 'Conexión fallida · reintentando',
      slow: 'Conectado · lento', leftTitle: 'Ha salido de la llamada', leftText: 'Pulse el botón de abajo para volver a unirse.',
      notSecure: 'Esta dirección no es una conexión segura (HTTPS), por lo que el navegador bloquea la cámara y el micrófono. Abra el enlace https que le dio el operador.',
      allowBrowser: 'Permita la cámara y el micrófono en su navegador. (%1)',
      noMedia: 'Este navegador (o una dirección sin HTTPS) no puede usar la cámara. Abra el enlace https en un Chrome, Edge, Firefox o Safari actual.',
      err_blocked: 'Demasiadas contraseñas incorrectas. Inténtelo más tarde.', err_password: 'La contraseña no es correcta.',
      err_room: 'El enlace no es válido. Ábralo tal como lo recibió del operador.',
      err_offline: 'El anfitrión aún no está disponible (o se interrumpió la conexión). Se volverá a intentar automáticamente en un momento.',
      err_auth: 'La clave del operador no es correcta.'
    }
  };
  const call = window.VaskCall;
  const params = call.readParams();
  const lang = call.pageLanguage(params);
  const t = call.translator(TEXTS, lang, ['en', 'ko']);

  const $ = id => document.getElementById(id);
  const appName = document.body.dataset.app || '';
  const roomMatch = /^\/j\/([A-Za-z0-9]+)\/?$/.exec(location.pathname);
  const room = roomMatch ? roomMatch[1].toLowerCase() : '';
  const stamp = params.get('stamp') === '1';
  const relayOnly = params.get('relay') === '1';

  let stream = null;       // the local camera and microphone (or the test picture)
  let ws = null;
  let pc = null;
  let pcSid = 0;
  let newestSid = 0;
  let remoteApplied = false;
  let heldCandidates = [];
  let iceServers = [];
  let maxKbps = 0;
  let lowLatency = false;
  let joined = false;
  let leaving = false;
  let errorShown = false;
  let micOn = true;
  let camOn = true;
  let hostApp = appName;
  let meterTimer = 0, stampTimer = 0, restartTimer = 0, statsTimer = 0, retryTimer = 0;
  let lastStats = null, lastDecoded = 0, lastStatsAt = 0;
  let audioContext = null;

  function applyTexts() {
    document.documentElement.lang = call.HTML_LANG[lang];
    document.querySelectorAll('[data-t]').forEach(el => { el.textContent = t(el.dataset.t); });
    document.querySelectorAll('[data-ph]').forEach(el => { el.placeholder = t(el.dataset.ph); });
    setBrand(hostApp);
  }
  function setBrand(name) {
    $('brand').textContent = name + ' CONNECT';
    document.title = name + ' CONNECT';
  }
  function setPill(key, level) {
    const pill = $('pill');
    pill.hidden = !key;
    pill.textContent = key ? t(key) : '';
    pill.className = 'pill ' + (level || '');
  }
  function show(screen) {
    for (const id of ['joinScreen', 'callScreen', 'endedScreen']) $(id).hidden = id !== screen;
  }
  function showError(text) {
    $('formError').textContent = text || '';
    errorShown = !!text;
  }

  let testCanvas = null; // held, or the browser may collect it and end its track
  function testPicture() {
    const canvas = testCanvas = document.createElement('canvas');
    canvas.width = 1280; canvas.height = 720;
    const ctx = canvas.getContext('2d');
    const draw = () => {
      const now = new Date();
      ctx.fillStyle = '#2a4d7a';
      ctx.fillRect(0, 0, 1280, 720);
      ctx.fillStyle = '#fff';
      ctx.font = '64px sans-serif';
      ctx.fillText('guest ' + now.toISOString().substring(11, 23), 80, 400);
      call.drawStamp(ctx, 1280, now.getTime());
    };
    draw();
    clearInterval(stampTimer);
    stampTimer = setInterval(draw, 1000 / 30);
    return canvas.captureStream(30).getVideoTracks()[0];
  }

  function videoTrack() { return stream ? stream.getVideoTracks()[0] || null : null; }
  function audioTrack() { return stream ? stream.getAudioTracks()[0] || null : null; }

  function mediaConstraints(withVideo) {
    const audio = {
      echoCancellation: $('echo').checked, noiseSuppression: $('noise').checked, autoGainControl: $('agc').checked,
      channelCount: { ideal: 2 }, sampleRate: { ideal: 48000 }
    };
    const mic = $('micSelect').value;
    if (mic) audio.deviceId = { exact: mic };
    if (!withVideo) return { audio };
    const video = { width: { ideal: 1280 }, height: { ideal: 720 }, frameRate: { ideal: 30 } };
    const cam = $('cameraSelect').value;
    if (cam) video.deviceId = { exact: cam };
    return { audio, video };
  }

  async function startMedia() {
    if (stream) stream.getTracks().forEach(track => track.stop());
    stream = null;
    $('perm').hidden = true;
    if (!navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) {
      $('perm').hidden = false;
      $('permText').textContent = t('noMedia');
      $('permRetry').hidden = true;
      return false;
    }
    let firstError = null;
    try {
      stream = await navigator.mediaDevices.getUserMedia(mediaConstraints(true));
    } catch (error) {
      firstError = error;
      try { stream = await navigator.mediaDevices.getUserMedia(mediaConstraints(false)); } catch (ignored) { stream = null; }
    }
    if (!stream) {
      $('perm').hidden = false;
      $('permRetry').hidden = false;
      $('permText').textContent = window.isSecureContext ? t('allowBrowser', firstError ? firstError.name : '') : t('notSecure');
      return false;
    }
    if (stamp) {
      stream.getVideoTracks().forEach(track => { track.stop(); stream.removeTrack(track); });
      stream.addTrack(testPicture());
    }
    const cam = videoTrack(), mic = audioTrack();
    if (cam) cam.enabled = camOn;
    if (mic) mic.enabled = micOn;
    $('preview').srcObject = stream;
    $('self').srcObject = stream;
    $('cameraOff').hidden = !!cam;
    startMeter();
    await listDevices();
    await replaceSenderTracks();
    return true;
  }

  function startMeter() {
    clearInterval(meterTimer);
    $('meterBar').style.width = '0';
    const mic = audioTrack();
    if (!mic || !window.AudioContext) return;
    if (!audioContext) audioContext = new AudioContext();
    const analyser = audioContext.createAnalyser();
    analyser.fftSize = 512;
    audioContext.createMediaStreamSource(new MediaStream([mic])).connect(analyser);
    const samples = new Float32Array(512);
    meterTimer = setInterval(() => {
      analyser.getFloatTimeDomainData(samples);
      let peak = 0;
      for (const v of samples) peak = Math.max(peak, Math.abs(v));
      $('meterBar').style.width = Math.min(100, Math.sqrt(peak) * 100) + '%';
    }, 80);
  }

  async function listDevices() {
    if (!navigator.mediaDevices.enumerateDevices) return;
    const devices = await navigator.mediaDevices.enumerateDevices();
    const fill = (ids, kind, word, track) => {
      for (const id of ids) {
        const select = $(id);
        select.replaceChildren();
        devices.filter(d => d.kind === kind).forEach((device, index) => {
          const option = document.createElement('option');
          option.value = device.deviceId;
          option.textContent = device.label || (t(word) + ' ' + (index + 1));
          if (track && track.getSettings && track.getSettings().deviceId === device.deviceId) option.selected = true;
          select.appendChild(option);
        });
      }
    };
    fill(['cameraSelect', 'cameraSelect2'], 'videoinput', 'camera', stamp ? null : videoTrack());
    fill(['micSelect', 'micSelect2'], 'audioinput', 'mic', audioTrack());
  }

  async function replaceSenderTracks() {
    if (!pc) return;
    for (const sender of pc.getSenders()) {
      const kind = sender.track ? sender.track.kind : null;
      if (kind === 'video') await sender.replaceTrack(videoTrack());
      if (kind === 'audio') await sender.replaceTrack(audioTrack());
    }
  }

  function send(message) { call.send(ws, message); }

  function join() {
    if ((ws && ws.readyState <= WebSocket.OPEN) || joined) return;
    clearTimeout(retryTimer);
    const name = $('name').value.trim(), password = $('password').value.trim();
    if (!name || !password) { showError(t('needName')); return; }
    try { localStorage.setItem('callName', name); } catch (ignored) { /* private mode */ }
    showError('');
    $('joinButton').disabled = true;
    leaving = false;
    const message = { t: 'join', name, password };
    if (room) message.room = room;
    const socket = call.openSocket(message, onMessage);
    ws = socket;
    socket.onclose = () => {
      if (ws !== socket) return;
      ws = null;
      $('joinButton').disabled = false;
      if (leaving) return;
      if (joined) { ended('lostTitle', 'lostText'); return; }
      if (!errorShown) showError(t('noServer'));
    };
  }

  function serverErrorText(message) {
    const own = lang !== 'ko' && message.code ? TEXTS[lang]['err_' + message.code] : undefined;
    return own || message.message || t('cannotJoin');
  }

  function onMessage(message) {
    switch (message.t) {
    case 'joined':
      joined = true;
      iceServers = Array.isArray(message.iceServers) ? message.iceServers : [];
      maxKbps = Number(message.maxKbps) || 0;
      lowLatency = !!message.lowLatency;
      if (typeof message.app === 'string' && message.app) { hostApp = message.app; setBrand(hostApp); }
      show('callScreen');
      $('waiting').hidden = false;
      setPill('pillHost', 'wait');
      addChat('', t('joinedChat', hostApp + ' CONNECT'), true, false);
      break;
    case 'error':
      $('joinButton').disabled = false;
      showError(serverErrorText(message));
      if (ws) { const socket = ws; ws = null; socket.close(); }
      if (message.code === 'offline' && !joined) retryTimer = setTimeout(join, 5000);
      break;
    case 'sdp':
      if (message.sdp && message.sdp.type === 'offer') answerOffer(message).catch(() => {});
      break;
    case 'ice':
      if (!message.candidate || message.sid !== pcSid || !pc) break;
      if (remoteApplied) pc.addIceCandidate(message.candidate).catch(() => {});
      else heldCandidates.push(message.candidate);
      break;
    case 'chat':
      addChat(String(message.from || ''), String(message.text || ''), false, false);
      break;
    case 'replaced':
      ended('lostTitle', 'replaced');
      break;
    case 'ended':
      ended('endedTitle', 'hostEnded');
      break;
    }
  }

  function closePeer() {
    if (pc) { pc.onicecandidate = pc.ontrack = pc.onconnectionstatechange = null; pc.close(); }
    pc = null;
    remoteApplied = false;
    heldCandidates = [];
  }

  function makePeer(sid) {
    closePeer();
    pcSid = sid;
    pc = new RTCPeerConnection({ iceServers, bundlePolicy: 'max-bundle', iceTransportPolicy: relayOnly ? 'relay' : 'all' });
    const own = pc;
    pc.onicecandidate = event => { if (event.candidate) send({ t: 'ice', sid, candidate: event.candidate.toJSON() }); };
    pc.ontrack = event => {
      const remote = $('remote');
      const current = remote.srcObject instanceof MediaStream ? remote.srcObject : new MediaStream();
      current.getTracks().filter(track => track.kind === event.track.kind).forEach(track => current.removeTrack(track));
      current.addTrack(event.track);
      remote.srcObject = current;
      if (lowLatency && 'jitterBufferTarget' in event.receiver) event.receiver.jitterBufferTarget = 0;
      remote.play().catch(() => {});
    };
    pc.onconnectionstatechange = () => {
      if (pc !== own) return;
      clearTimeout(restartTimer);
      const state = own.connectionState;
      if (state === 'connected') {
        $('waiting').hidden = true;
        setPill('connected', 'good');
        startStats();
      } else if (state === 'connecting' || state === 'disconnected') {
        setPill('reconnecting', 'wait');
      } else if (state === 'failed') {
        setPill('failedRetry', 'bad');
        restartTimer = setTimeout(() => send({ t: 'restart' }), 3000);
      }
    };
  }

  // Opus in stereo at 64 kbit/s: the parameters the answer's Opus line lacks are added.
  function opusStereo(sdp) {
    const rtpmap = /a=rtpmap:(\d+) opus\/48000/i.exec(sdp);
    if (!rtpmap) return sdp;
    const pt = rtpmap[1];
    const wanted = ['stereo=1', 'sprop-stereo=1', 'maxaveragebitrate=64000'];
    const fmtp = new RegExp('a=fmtp:' + pt + ' ([^\\r\\n]*)');
    const found = fmtp.exec(sdp);
    if (!found) return sdp.replace(rtpmap[0] + '\r\n', rtpmap[0] + '\r\na=fmtp:' + pt + ' ' + wanted.join(';') + '\r\n');
    const present = found[1].split(';').map(p => p.trim().split('=')[0]);
    const added = wanted.filter(p => !present.includes(p.split('=')[0]));
    return added.length ? sdp.replace(found[0], found[0] + ';' + added.join(';')) : sdp;
  }

  async function answerOffer(message) {
    const sid = message.sid;
    newestSid = sid;
    if (!pc || sid !== pcSid) makePeer(sid);
    const peer = pc;
    await peer.setRemoteDescription(message.sdp);
    if (peer !== pc) return;
    remoteApplied = true;
    for (const transceiver of peer.getTransceivers()) {
      const kind = transceiver.receiver.track.kind;
      const track = kind === 'video' ? videoTrack() : audioTrack();
      await transceiver.sender.replaceTrack(track);
      transceiver.direction = track ? 'sendrecv' : 'recvonly';
    }
    const cam = videoTrack();
    if (cam) cam.enabled = camOn;
    const answer = await peer.createAnswer();
    if (newestSid !== sid || peer !== pc) return;
    const sdp = opusStereo(answer.sdp);
    await peer.setLocalDescription({ type: 'answer', sdp });
    send({ t: 'sdp', sid, sdp: { type: 'answer', sdp } });
    const held = heldCandidates;
    heldCandidates = [];
    for (const candidate of held) peer.addIceCandidate(candidate).catch(() => {});
    if (maxKbps > 0) {
      for (const sender of peer.getSenders()) {
        if (!sender.track || sender.track.kind !== 'video') continue;
        const parameters = sender.getParameters();
        if (!parameters.encodings || !parameters.encodings.length) parameters.encodings = [{}];
        parameters.encodings[0].maxBitrate = maxKbps * 1000;
        sender.setParameters(parameters).catch(() => {});
      }
    }
  }

  function startStats() {
    if (statsTimer) return;
    lastDecoded = 0;
    lastStatsAt = performance.now();
    statsTimer = setInterval(collectStats, 1000);
  }

  async function collectStats() {
    if (!pc) return;
    const report = await pc.getStats();
    let video = null, audio = null, pair = null;
    const candidates = {};
    report.forEach(entry => {
      if (entry.type === 'inbound-rtp' && entry.kind === 'video') video = entry;
      else if (entry.type === 'inbound-rtp' && entry.kind === 'audio') audio = entry;
      else if (entry.type === 'candidate-pair' && entry.state === 'succeeded' && (entry.nominated || entry.selected)) pair = entry;
      else if (entry.type === 'local-candidate') candidates[entry.id] = entry;
    });
    const now = performance.now();
    const decoded = video ? video.framesDecoded || 0 : 0;
    const fps = now > lastStatsAt ? Math.max(0, (decoded - lastDecoded) * 1000 / (now - lastStatsAt)) : 0;
    lastDecoded = decoded;
    lastStatsAt = now;
    const local = pair ? candidates[pair.localCandidateId] : null;
    const connected = pc.connectionState === 'connected';
    lastStats = {
      t: 'guest-stats', connected,
      video: { w: video ? video.frameWidth || 0 : 0, h: video ? video.frameHeight || 0 : 0, decoded, fps: Math.round(fps * 10) / 10 },
      audio: { bytes: audio ? audio.bytesReceived || 0 : 0, energy: audio ? audio.totalAudioEnergy || 0 : 0 },
      latencyMs: stamp ? call.readStamp($('remote')) : -1,
      route: local ? local.candidateType : '',
      rttMs: pair && pair.currentRoundTripTime !== undefined ? Math.round(pair.currentRoundTripTime * 1000) : -1
    };
    call.postToHost(lastStats);
    if (connected) setPill(fps > 0 && fps < 10 ? 'slow' : 'connected', fps > 0 && fps < 10 ? 'wait' : 'good');
  }

  // system: the page's own notice; own: what this guest sent. Only others' lines mark unread.
  function addChat(from, text, system, own) {
    const item = document.createElement('li');
    if (system) item.className = 'system';
    if (from) {
      const who = document.createElement('span');
      who.className = 'from';
      who.textContent = from;
      item.appendChild(who);
    }
    item.appendChild(document.createTextNode(text));
    $('chatList').appendChild(item);
    $('chatList').scrollTop = $('chatList').scrollHeight;
    if (!system && !own && $('chatPanel').hidden) $('unread').hidden = false;
  }

  function leaveCall() {
    closePeer();
    clearTimeout(restartTimer);
    clearInterval(statsTimer);
    statsTimer = 0;
    if (ws) { const socket = ws; ws = null; socket.close(); }
    joined = false;
    $('remote').srcObject = null;
  }

  function ended(titleKey, textKey) {
    leaving = true;
    leaveCall();
    setPill('');
    $('endedTitle').textContent = t(titleKey);
    $('endedText').textContent = t(textKey);
    show('endedScreen');
  }

  function togglePanel(open, other) {
    $(other).hidden = true;
    $(open).hidden = !$(open).hidden;
    if (open === 'chatPanel' && !$(open).hidden) $('unread').hidden = true;
  }

  function wire() {
    $('joinForm').addEventListener('submit', event => { event.preventDefault(); join(); });
    $('permRetry').addEventListener('click', () => { startMedia(); });
    $('cameraSelect').addEventListener('change', () => { startMedia(); });
    $('micSelect').addEventListener('change', () => { startMedia(); });
    $('applyButton').addEventListener('click', () => {
      $('cameraSelect').value = $('cameraSelect2').value;
      $('micSelect').value = $('micSelect2').value;
      startMedia();
    });
    $('micButton').addEventListener('click', () => {
      micOn = !micOn;
      if (audioTrack()) audioTrack().enabled = micOn;
      $('micButton').setAttribute('aria-pressed', String(!micOn));
    });
    $('camButton').addEventListener('click', () => {
      camOn = !camOn;
      if (videoTrack()) videoTrack().enabled = camOn;
      $('camButton').setAttribute('aria-pressed', String(!camOn));
    });
    $('chatButton').addEventListener('click', () => togglePanel('chatPanel', 'settingsPanel'));
    $('chatClose').addEventListener('click', () => { $('chatPanel').hidden = true; });
    $('settingsButton').addEventListener('click', () => togglePanel('settingsPanel', 'chatPanel'));
    $('settingsClose').addEventListener('click', () => { $('settingsPanel').hidden = true; });
    $('chatForm').addEventListener('submit', event => {
      event.preventDefault();
      const text = $('chatInput').value.trim();
      if (!text) return;
      send({ t: 'chat', text });
      addChat($('name').value.trim(), text, false, true);
      $('chatInput').value = '';
    });
    $('leaveButton').addEventListener('click', () => { send({ t: 'bye' }); ended('leftTitle', 'leftText'); });
    $('rejoinButton').addEventListener('click', () => { show('joinScreen'); showError(''); startMedia(); });
    window.addEventListener('beforeunload', () => send({ t: 'bye' }));
  }

  window.__callStats = () => lastStats;

  applyTexts();
  wire();
  $('password').value = params.get('p') || '';
  let storedName = '';
  try { storedName = localStorage.getItem('callName') || ''; } catch (ignored) { /* private mode */ }
  $('name').value = params.get('name') || storedName;
  show('joinScreen');
  startMedia().then(ok => { if (ok && params.get('autojoin') === '1') join(); });
})();
