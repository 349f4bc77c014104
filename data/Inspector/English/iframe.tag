<iframe> - HTML element
=======================

The iframe element represents a nested browsing context.

Syntax:
  <iframe>...</iframe>

Attributes:
  allow - Specifies a feature policy for the `<iframe>`.
  allowfullscreen - Set to `true` if the `<iframe>` can activate fullscreen mode by calling the
  `requestFullscreen()` method issues an asynchronous request to make the element be displayed
  in full-screen mode.") method. This attribute is considered a legacy attribute and redefined
  as `allow="fullscreen"`.
  allowpaymentrequest - Set to `true` if a cross-origin `<iframe>` should be allowed to invoke
  the Payment Request API.
  allowpaymentrequest - This attribute is considered a legacy attribute and redefined as
  `allow="payment"`.
  csp - A Content Security Policy enforced for the embedded resource. See
  `HTMLIFrameElement.csp` for details.
  height - The height of the frame in CSS pixels. Default is `150`.
  importance - The download priority of the resource in the `<iframe>`'s `src` attribute.
  Allowed values: `auto` (default) No preference. The browser uses its own heuristics to decide
  the priority of the resource. `high` The resource should be downloaded before other
  lower-priority page resources. `low` The resource should be downloaded after other
  higher-priority page resources.
  name - A targetable name for the embedded browsing context. This can be used in the `target`
  attribute of the `<a>` creates a hyperlink to other web pages, files, locations within the
  same page, email addresses, or any other URL."), `<form>`, or `<base>` elements; the
  `formtarget` attribute of the `<input>` or `<button>` elements; or the `windowName` parameter
  in the `window.open()` method loads the specified resource into the browsing context (window,
  <iframe> or tab) with the specified name. If the name doesn't exist, then a new window is
  opened and the specified resource is loaded into its browsing context.") method.
  referrerpolicy - Indicates which referrer to send when fetching the frame's resource: *
  `no-referrer`: The `Referer` header will not be sent. * `no-referrer-when-downgrade`
  (default): The `Referer` header will not be sent to origin, host (domain), and port of the URL
  used to access it. Two objects have the same origin only when the scheme, host, and port all
  match.")s without TLS, previously known as Secure Sockets Layer (SSL), is a protocol used by
  applications to communicate securely across a network, preventing tampering with and
  eavesdropping on email, web browsing, messaging, and other protocols.") (HTTPS is an encrypted
  version of the HTTP protocol. It usually uses SSL or TLS to encrypt all communication between
  a client and a server. This secure connection allows clients to safely exchange sensitive data
  with a server, for example for banking activities or online shopping.")). * `origin`: The sent
  referrer will be limited to the origin of the referring page: its scheme, host. Some hosts
  called servers offer additional services like serving webpages or storing files and emails."),
  and port. * `origin-when-cross-origin`: The referrer sent to other origins will be limited to
  the scheme, the host, and the port. Navigations on the same origin will still include the
  path. * `same-origin`: A referrer will be sent for same origin, but cross-origin requests will
  contain no referrer information. * `strict-origin`: Only send the origin of the document as
  the referrer when the protocol security level stays the same (HTTPS->HTTPS), but don't send it
  to a less secure destination (HTTPS->HTTP). * `strict-origin-when-cross-origin`: Send a full
  URL when performing a same-origin request, only send the origin when the protocol security
  level stays the same (HTTPS->HTTPS), and send no header to a less secure destination
  (HTTPS->HTTP). * `unsafe-url`: The referrer will include the origin _and_ the path (but not the
  fragment, password, or username). **This value is unsafe**, because it leaks origins and paths
  from TLS-protected resources to insecure origins.
  sandbox - Applies extra restrictions to the content in the frame. The value of the attribute
  can either be empty to apply all restrictions, or space-separated tokens to lift particular
  restrictions: * `allow-forms`: Allows the resource to submit forms. If this keyword is not
  used, form submission is blocked. * `allow-modals`: Lets the resource open modal windows. *
  `allow-orientation-lock`: Lets the resource lock the screen orientation. *
  `allow-pointer-lock`: Lets the resource use the Pointer Lock API. * `allow-popups`: Allows
  popups (such as `window.open()`, `target="_blank"`, or `showModalDialog()`). If this keyword
  is not used, the popup will silently fail to open. * `allow-popups-to-escape-sandbox`: Lets
  the sandboxed document open new windows without those windows inheriting the sandboxing. For
  example, this can safely sandbox an advertisement without forcing the same restrictions upon
  the page the ad links to. * `allow-presentation`: Lets the resource start a presentation
  session. * `allow-same-origin`: If this token is not used, the resource is treated as being
  from a special origin that always fails the same-origin policy. * `allow-scripts`: Lets the
  resource run scripts (but not create popup windows). *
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
  Internet Explorer 9 and earlier. (values: allow-forms, allow-modals, allow-pointer-lock,
  allow-popups, allow-popups-to-escape-sandbox, allow-same-origin, allow-scripts,
  allow-top-navigation)
  seamless -
  src - The URL of the page to embed. Use a value of `about:blank` to embed an empty page that
  conforms to the same-origin policy. Also note that programatically removing an `<iframe>`'s
  src attribute (e.g. via `Element.removeAttribute()` removes the attribute with the specified
  name from the element.")) causes `about:blank` to be loaded in the frame in Firefox (from
  version 65), Chromium-based browsers, and Safari/iOS.
  srcdoc - Inline HTML to embed, overriding the `src` attribute. If a browser does not support
  the `srcdoc` attribute, it will fall back to the URL in the `src` attribute.
  width - The width of the frame in CSS pixels. Default is `300`.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<iframe>Text</iframe>
