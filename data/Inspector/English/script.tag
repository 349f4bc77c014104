<script> - HTML element
=======================

The script element allows authors to include dynamic script and data blocks in their documents.
The element does not represent content for the user.

Syntax:
  <script>...</script>

Attributes:
  async - This is a Boolean attribute indicating that the browser should, if possible, load the
  script asynchronously. This attribute must not be used if the `src` attribute is absent (i.e.
  for inline scripts). If it is included in this case it will have no effect. Browsers usually
  assume the worst case scenario and load scripts synchronously, (i.e. `async="false"`) during
  HTML parsing. Dynamically inserted scripts (using `document.createElement()` method creates
  the HTML element specified by tagName, or an HTMLUnknownElement if tagName isn't
  recognized.")) load asynchronously by default, so to turn on synchronous loading (i.e. scripts
  load in the order they were inserted) set `async="false"`. See Browser compatibility for notes
  on browser support. See also Async scripts for asm.js.
  charset -
  crossorigin - Normal `script` elements pass minimal information to the `window.onerror` for
  scripts which do not pass the standard CORS is a system, consisting of transmitting HTTP
  headers, that determines whether browsers block frontend JavaScript code from accessing
  responses for cross-origin requests.") checks. To allow error logging for sites which use a
  separate domain for static media, use this attribute. See CORS settings attributes for a more
  descriptive explanation of its valid arguments. (values: anonymous, use-credentials)
  defer - This Boolean attribute is set to indicate to a browser that the script is meant to be
  executed after the document has been parsed, but before firing `DOMContentLoaded`. Scripts
  with the `defer` attribute will prevent the `DOMContentLoaded` event from firing until the
  script has loaded and finished evaluating. This attribute must not be used if the `src`
  attribute is absent (i.e. for inline scripts), in this case it would have no effect. To
  achieve a similar effect for dynamically inserted scripts use `async="false"` instead. Scripts
  with the `defer` attribute will execute in the order in which they appear in the document.
  integrity - This attribute contains inline metadata that a user agent can use to verify that a
  fetched resource has been delivered free of unexpected manipulation. See Subresource
  Integrity.
  nomodule - This Boolean attribute is set to indicate that the script should not be executed in
  browsers that support ES2015 modules — in effect, this can be used to serve fallback scripts
  to older browsers that do not support modular JavaScript code.
  nonce - A cryptographic nonce (number used once) to list the allowed inline scripts in a
  script-src Content-Security-Policy. The server must generate a unique nonce value each time it
  transmits a policy. It is critical to provide a nonce that cannot be guessed as bypassing a
  resource's policy is otherwise trivial.
  referrerpolicy - Indicates which referrer to send when fetching the script, or resources
  fetched by the script: * `no-referrer`: The `Referer` header will not be sent. *
  `no-referrer-when-downgrade` (default): The `Referer` header will not be sent to origin, host
  (domain), and port of the URL used to access it. Two objects have the same origin only when
  the scheme, host, and port all match.")s without TLS, previously known as Secure Sockets Layer
  (SSL), is a protocol used by applications to communicate securely across a network, preventing
  tampering with and eavesdropping on email, web browsing, messaging, and other protocols.")
  (HTTPS is an encrypted version of the HTTP protocol. It usually uses SSL or TLS to encrypt all
  communication between a client and a server. This secure connection allows clients to safely
  exchange sensitive data with a server, for example for banking activities or online
  shopping.")). * `origin`: The sent referrer will be limited to the origin of the referring
  page: its scheme, host. Some hosts called servers offer additional services like serving
  webpages or storing files and emails."), and port. * `origin-when-cross-origin`: The referrer
  sent to other origins will be limited to the scheme, the host, and the port. Navigations on
  the same origin will still include the path. * `same-origin`: A referrer will be sent for same
  origin, but cross-origin requests will contain no referrer information. * `strict-origin`:
  Only send the origin of the document as the referrer when the protocol security level stays
  the same (e.g. HTTPS->HTTPS), but don't send it to a less secure destination (e.g. HTTPS->HTTP).
  * `strict-origin-when-cross-origin`: Send a full URL when performing a same-origin request,
  but only send the origin when the protocol security level stays the same (e.g.HTTPS->HTTPS),
  and send no header to a less secure destination (e.g. HTTPS->HTTP). * `unsafe-url`: The
  referrer will include the origin _and_ the path (but not the fragment, password, or username).
  **This value is unsafe**, because it leaks origins and paths from TLS-protected resources to
  insecure origins. **Note**: An empty string value (`""`) is both the default value, and a
  fallback value if `referrerpolicy` is not supported. If `referrerpolicy` is not explicitly
  specified on the `<script>` element, it will adopt a higher-level referrer policy, i.e. one
  set on the whole document or domain. If a higher-level policy is not available, the empty
  string is treated as being equivalent to `no-referrer-when-downgrade`.
  src - This attribute specifies the URI of an external script; this can be used as an
  alternative to embedding a script directly within a document. If a `script` element has a
  `src` attribute specified, it should not have a script embedded inside its tags.
  text - Like the `textContent` attribute, this attribute sets the text content of the element.
  Unlike the `textContent` attribute, however, this attribute is evaluated as executable code
  after the node is inserted into the DOM.
  type - This attribute indicates the type of script represented. The value of this attribute
  will be in one of the following categories: * **Omitted or a JavaScript MIME type:** For
  HTML5-compliant browsers this indicates the script is JavaScript. HTML5 standard urges authors
  to omit the attribute rather than provide a redundant MIME type. In earlier browsers, this
  identified the scripting language of the embedded or imported (via the `src` attribute) code.
  JavaScript MIME types are listed in the standard. * **`module`:** For HTML5-compliant browsers
  the code is treated as a JavaScript module. The processing of the script contents is not
  affected by the `charset` and `defer` attributes. For information on using `module`, see ES6
  in Depth: Modules. Code may behave differently when the `module` keyword is used. * **Any
  other value:** The embedded content is treated as a data block which won't be processed by the
  browser. Developers must use a valid MIME type that is not a JavaScript MIME type to denote
  data blocks. The `src` attribute will be ignored. **Note:** in Firefox you could specify the
  version of JavaScript contained in a `<script>` element by including a non-standard `version`
  parameter inside the `type` attribute — for example `type="text/javascript;version=1.8"`. This
  has been removed in Firefox 59 (see bug 1428745).

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<script src="main.js"></script>
<script>
  alert("Hello");
</script>
