<link> - Элемент HTML
=====================

Связь документа с внешним ресурсом, чаще всего подключение таблицы стилей.

Синтаксис:
  <link>

Атрибуты:
  as - Описание на русском языке не подготовлено. По-английски: This attribute is only used when
  `rel="preload"` or `rel="prefetch"` has been set on the `<link>` element. It specifies the
  type of content being loaded by the `<link>`, which is necessary for content prioritization,
  request matching, application of correct content security policy, and setting of correct
  `Accept` request header.
  crossorigin - Описание на русском языке не подготовлено. По-английски: This enumerated
  attribute indicates whether CORS is a system, consisting of transmitting HTTP headers, that
  determines whether browsers block frontend JavaScript code from accessing responses for
  cross-origin requests.") must be used when fetching the resource. CORS-enabled images can be
  reused in the `<canvas>` element without being _tainted_. The allowed values are: `anonymous`
  A cross-origin request (i.e. with an `Origin` HTTP header) is performed, but no credential is
  sent (i.e. no cookie, X.509 certificate, or HTTP Basic authentication). If the server does not
  give credentials to the origin site (by not setting the `Access-Control-Allow-Origin` HTTP
  header) the image will be tainted and its usage restricted. `use-credentials` A cross-origin
  request (i.e. with an `Origin` HTTP header) is performed along with a credential sent (i.e. a
  cookie, certificate, and/or HTTP Basic authentication is performed). If the server does not
  give credentials to the origin site (through `Access-Control-Allow-Credentials` is
  "include".") HTTP header), the resource will be _tainted_ and its usage restricted. If the
  attribute is not present, the resource is fetched without a CORS is a system, consisting of
  transmitting HTTP headers, that determines whether browsers block frontend JavaScript code
  from accessing responses for cross-origin requests.") request (i.e. without sending the
  `Origin` HTTP header), preventing its non-tainted usage. If invalid, it is handled as if the
  enumerated keyword **anonymous** was used. See CORS settings attributes for additional
  information. (значения: anonymous, use-credentials)
  href - Адрес, на который указывает ссылка.
  hreflang - Описание на русском языке не подготовлено. По-английски: This attribute indicates
  the language of the linked resource. It is purely advisory. Allowed values are determined by
  BCP47. Use this attribute only if the `href` attribute is present.
  importance - Описание на русском языке не подготовлено. По-английски: Indicates the relative
  importance of the resource. Priority hints are delegated using the values:
  importance - Описание на русском языке не подготовлено. По-английски: **`auto`**: Indicates
  **no preference**. The browser may use its own heuristics to decide the priority of the
  resource. **`high`**: Indicates to the browser that the resource is of **high** priority.
  **`low`**: Indicates to the browser that the resource is of **low** priority. **Note:** The
  `importance` attribute may only be used for the `<link>` element if `rel="preload"` or
  `rel="prefetch"` is present.
  integrity - Описание на русском языке не подготовлено. По-английски: Contains inline metadata
  — a base64-encoded cryptographic hash of the resource (file) you’re telling the browser to
  fetch. The browser can use this to verify that the fetched resource has been delivered free of
  unexpected manipulation. See Subresource Integrity.
  media - Устройства или условия, для которых предназначен ресурс.
  referrerpolicy - Описание на русском языке не подготовлено. По-английски: A string indicating
  which referrer to use when fetching the resource: * `no-referrer` means that the `Referer`
  header will not be sent. * `no-referrer-when-downgrade` means that no `Referer` header will be
  sent when navigating to an origin without TLS (HTTPS). This is a user agent’s default
  behavior, if no policy is otherwise specified. * `origin` means that the referrer will be the
  origin of the page, which is roughly the scheme, the host, and the port. *
  `origin-when-cross-origin` means that navigating to other origins will be limited to the
  scheme, the host, and the port, while navigating on the same origin will include the
  referrer's path. * `unsafe-url` means that the referrer will include the origin and the path
  (but not the fragment, password, or username). This case is unsafe because it can leak origins
  and paths from TLS-protected resources to insecure origins.
  rel - Отношение между документом и ресурсом, на который указывает ссылка.
  sizes - Описание на русском языке не подготовлено. По-английски: This attribute defines the
  sizes of the icons for visual media contained in the resource. It must be present only if the
  `rel` contains a value of `icon` or a non-standard type such as Apple's `apple-touch-icon`. It
  may have the following values: * `any`, meaning that the icon can be scaled to any size as it
  is in a vector format, like `image/svg+xml`. * a white-space separated list of sizes, each in
  the format `_<width in pixels>_x_<height in pixels>_` or `_<width in pixels>_X_<height in
  pixels>_`. Each of these sizes must be contained in the resource. **Note:** Most icon formats
  are only able to store one single icon; therefore most of the time the `sizes` contains only
  one entry. MS's ICO format does, as well as Apple's ICNS. ICO is more ubiquitous; you should
  definitely use it.
  title - Дополнительные сведения об элементе, показываемые во всплывающей подсказке.
  type - Тип элемента или ресурса (например, вид поля input или MIME-тип).

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<link rel="stylesheet" href="style.css">
