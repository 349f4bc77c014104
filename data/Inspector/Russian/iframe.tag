<iframe> - Элемент HTML
=======================

Встроенный фрейм: показывает другую страницу внутри текущей.

Синтаксис:
  <iframe>...</iframe>

Атрибуты:
  allow - Описание на русском языке не подготовлено. По-английски: Specifies a feature policy
  for the `<iframe>`.
  allowfullscreen - Описание на русском языке не подготовлено. По-английски: Set to `true` if
  the `<iframe>` can activate fullscreen mode by calling the `requestFullscreen()` method issues
  an asynchronous request to make the element be displayed in full-screen mode.") method. This
  attribute is considered a legacy attribute and redefined as `allow="fullscreen"`.
  allowpaymentrequest - Описание на русском языке не подготовлено. По-английски: Set to `true`
  if a cross-origin `<iframe>` should be allowed to invoke the Payment Request API.
  allowpaymentrequest - Описание на русском языке не подготовлено. По-английски: This attribute
  is considered a legacy attribute and redefined as `allow="payment"`.
  csp - Описание на русском языке не подготовлено. По-английски: A Content Security Policy
  enforced for the embedded resource. See `HTMLIFrameElement.csp` for details.
  height - Высота элемента.
  importance - Описание на русском языке не подготовлено. По-английски: The download priority of
  the resource in the `<iframe>`'s `src` attribute. Allowed values: `auto` (default) No
  preference. The browser uses its own heuristics to decide the priority of the resource. `high`
  The resource should be downloaded before other lower-priority page resources. `low` The
  resource should be downloaded after other higher-priority page resources.
  name - Имя элемента; с ним данные поля отправляются на сервер.
  referrerpolicy - Описание на русском языке не подготовлено. По-английски: Indicates which
  referrer to send when fetching the frame's resource: * `no-referrer`: The `Referer` header
  will not be sent. * `no-referrer-when-downgrade` (default): The `Referer` header will not be
  sent to origin, host (domain), and port of the URL used to access it. Two objects have the
  same origin only when the scheme, host, and port all match.")s without TLS, previously known
  as Secure Sockets Layer (SSL), is a protocol used by applications to communicate securely
  across a network, preventing tampering with and eavesdropping on email, web browsing,
  messaging, and other protocols.") (HTTPS is an encrypted version of the HTTP protocol. It
  usually uses SSL or TLS to encrypt all communication between a client and a server. This
  secure connection allows clients to safely exchange sensitive data with a server, for example
  for banking activities or online shopping.")). * `origin`: The sent referrer will be limited
  to the origin of the referring page: its scheme, host. Some hosts called servers offer
  additional services like serving webpages or storing files and emails."), and port. *
  `origin-when-cross-origin`: The referrer sent to other origins will be limited to the scheme,
  the host, and the port. Navigations on the same origin will still include the path. *
  `same-origin`: A referrer will be sent for same origin, but cross-origin requests will contain
  no referrer information. * `strict-origin`: Only send the origin of the document as the
  referrer when the protocol security level stays the same (HTTPS->HTTPS), but don't send it to a
  less secure destination (HTTPS->HTTP). * `strict-origin-when-cross-origin`: Send a full URL
  when performing a same-origin request, only send the origin when the protocol security level
  stays the same (HTTPS->HTTPS), and send no header to a less secure destination (HTTPS->HTTP). *
  `unsafe-url`: The referrer will include the origin _and_ the path (but not the fragment,
  password, or username). **This value is unsafe**, because it leaks origins and paths from
  TLS-protected resources to insecure origins.
  sandbox - Описание на русском языке не подготовлено. По-английски: Applies extra restrictions
  to the content in the frame. The value of the attribute can either be empty to apply all
  restrictions, or space-separated tokens to lift particular restrictions: * `allow-forms`:
  Allows the resource to submit forms. If this keyword is not used, form submission is blocked.
  * `allow-modals`: Lets the resource open modal windows. * `allow-orientation-lock`: Lets the
  resource lock the screen orientation. * `allow-pointer-lock`: Lets the resource use the
  Pointer Lock API. * `allow-popups`: Allows popups (such as `window.open()`, `target="_blank"`,
  or `showModalDialog()`). If this keyword is not used, the popup will silently fail to open. *
  `allow-popups-to-escape-sandbox`: Lets the sandboxed document open new windows without those
  windows inheriting the sandboxing. For example, this can safely sandbox an advertisement
  without forcing the same restrictions upon the page the ad links to. * `allow-presentation`:
  Lets the resource start a presentation session. * `allow-same-origin`: If this token is not
  used, the resource is treated as being from a special origin that always fails the same-origin
  policy. * `allow-scripts`: Lets the resource run scripts (but not create popup windows). *
  `allow-storage-access-by-user-activation` : Lets the resource request access to the parent's
  storage capabilities with the Storage Access API. * `allow-top-navigation`: Lets the resource
  navigate the top-level browsing context (the one named `_top`). *
  `allow-top-navigation-by-user-activation`: Lets the resource navigate the top-level browsing
  context, but only if initiated by a user gesture. **Notes about sandboxing:** * When the
  embedded document has the same origin as the embedding page, it is **strongly discouraged** to
  use both `allow-scripts` and `allow-same-origin`, as that lets the embedded document remove
  the `sandbox` attribute — making it no more secure than not using the `sandbox` attribute at
  all. * Sandboxing is useless if the attacker can display content outside a sandboxed `iframe`
  — such as if the viewer opens the frame in a new tab. Such content should be also served from
  a _separate origin_ to limit potential damage. * The `sandbox` attribute is unsupported in
  Internet Explorer 9 and earlier. (значения: allow-forms, allow-modals, allow-pointer-lock,
  allow-popups, allow-popups-to-escape-sandbox, allow-same-origin, allow-scripts,
  allow-top-navigation)
  seamless -
  src - Адрес файла: изображения, сценария, фрейма, звука или видео.
  srcdoc - Описание на русском языке не подготовлено. По-английски: Inline HTML to embed,
  overriding the `src` attribute. If a browser does not support the `srcdoc` attribute, it will
  fall back to the URL in the `src` attribute.
  width - Ширина элемента.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<iframe>Text</iframe>
