<img> - HTML element
====================

An img element represents an image.

Syntax:
  <img>

Attributes:
  alt - This attribute defines an alternative text description of the image. **Note:** Browsers
  do not always display the image referenced by the element. This is the case for non-graphical
  browsers (including those used by people with visual impairments), if the user chooses not to
  display images, or if the browser cannot display the image because it is invalid or an
  unsupported type. In these cases, the browser may replace the image with the text defined in
  this element's `alt` attribute. You should, for these reasons and others, provide a useful
  value for `alt` whenever possible. **Note:** Omitting this attribute altogether indicates that
  the image is a key part of the content, and no textual equivalent is available. Setting this
  attribute to an empty string (`alt=""`) indicates that this image is _not_ a key part of the
  content (decorative), and that non-visual browsers may omit it from rendering.
  crossorigin - This enumerated attribute indicates if the fetching of the related image must be
  done using CORS or not. CORS-enabled images can be reused in the `<canvas>` element without
  being "tainted." The allowed values are: `anonymous` A cross-origin request (i.e., with
  `Origin:` HTTP header) is performed, but no credential is sent (i.e., no cookie, X.509
  certificate, or HTTP Basic authentication). If the server does not give credentials to the
  origin site (by not setting the `Access-Control-Allow-Origin` HTTP header), the image will be
  tainted and its usage restricted. `use-credentials` A cross-origin request (i.e., with the
  `Origin` HTTP header) performed along with credentials sent (i.e., a cookie, certificate, or
  HTTP Basic authentication). If the server does not give credentials to the origin site
  (through the `Access-Control-Allow-Credentials` HTTP header), the image will be tainted and
  its usage restricted. If the attribute is not present, the resource is fetched without a CORS
  request (i.e., without sending the `Origin` HTTP header), preventing its non-tainted usage in
  `<canvas>` elements. If invalid, it is handled as if the `anonymous` value was used. See CORS
  settings attributes for additional information. (values: anonymous, use-credentials)
  decoding - Provides an image decoding hint to the browser. The allowed values are: `sync`
  Decode the image synchronously for atomic presentation with other content. `async` Decode the
  image asynchronously to reduce delay in presenting other content. `auto` Default mode, which
  indicates no preference for the decoding mode. The browser decides what is best for the user.
  (values: sync, async, auto)
  fetchpriority - Provides a hint of the relative priority to use when fetching the image.
  (values: high, low, auto)
  height - The intrinsic height of the image in pixels.
  importance - Indicates the relative importance of the resource. Priority hints are delegated
  using the values:
  importance - `auto`: Indicates **no preference**. The browser may use its own heuristics to
  decide the priority of the image. `high`: Indicates to the browser that the image is of
  **high** priority. `low`: Indicates to the browser that the image is of **low** priority.
  intrinsicsize - This attribute tells the browser to ignore the actual intrinsic size of the
  image and pretend it’s the size specified in the attribute. Specifically, the image would
  raster at these dimensions and `naturalWidth`/`naturalHeight` on images would return the
  values specified in this attribute. Explainer, examples
  ismap - This Boolean attribute indicates that the image is part of a server-side map. If so,
  the precise coordinates of a click are sent to the server. **Note:** This attribute is allowed
  only if the `<img>` element is a descendant of an `<a>` creates a hyperlink to other web
  pages, files, locations within the same page, email addresses, or any other URL.") element
  with a valid `href` attribute.
  loading - Indicates how the browser should load the image. (values: eager, lazy)
  referrerpolicy - A string indicating which referrer to use when fetching the resource: *
  `no-referrer:` The `Referer` header will not be sent. * `no-referrer-when-downgrade:` No
  `Referer` header will be sent when navigating to an origin without TLS (HTTPS). This is a user
  agent’s default behavior if no policy is otherwise specified. * `origin:` The `Referer` header
  will include the page of origin's scheme, the host, and the port. *
  `origin-when-cross-origin:` Navigating to other origins will limit the included referral data
  to the scheme, the host and the port, while navigating from the same origin will include the
  referrer's full path. * `unsafe-url:` The `Referer` header will include the origin and the
  path, but not the fragment, password, or username. This case is unsafe because it can leak
  origins and paths from TLS-protected resources to insecure origins. (values: no-referrer,
  no-referrer-when-downgrade, origin, origin-when-cross-origin, same-origin, strict-origin,
  strict-origin-when-cross-origin, unsafe-url)
  sizes - A list of one or more strings separated by commas indicating a set of source sizes.
  Each source size consists of: 1. a media condition. This must be omitted for the last item. 2.
  a source size value. Source size values specify the intended display size of the image. User
  agents use the current source size to select one of the sources supplied by the `srcset`
  attribute, when those sources are described using width ('`w`') descriptors. The selected
  source size affects the intrinsic size of the image (the image’s display size if no CSS
  styling is applied). If the `srcset` attribute is absent, or contains no values with a width
  (`w`) descriptor, then the `sizes` attribute has no effect.
  src - The image URL. This attribute is mandatory for the `<img>` element. On browsers
  supporting `srcset`, `src` is treated like a candidate image with a pixel density descriptor
  `1x` unless an image with this pixel density descriptor is already defined in `srcset,` or
  unless `srcset` contains '`w`' descriptors.
  srcset - A list of one or more strings separated by commas indicating a set of possible image
  sources for the user agent to use. Each string is composed of: 1. a URL to an image, 2.
  optionally, whitespace followed by one of: * A width descriptor, or a positive integer
  directly followed by '`w`'. The width descriptor is divided by the source size given in the
  `sizes` attribute to calculate the effective pixel density. * A pixel density descriptor,
  which is a positive floating point number directly followed by '`x`'. If no descriptor is
  specified, the source is assigned the default descriptor: `1x`. It is incorrect to mix width
  descriptors and pixel density descriptors in the same `srcset` attribute. Duplicate
  descriptors (for instance, two sources in the same `srcset` which are both described with
  '`2x`') are also invalid. The user agent selects any one of the available sources at its
  discretion. This provides them with significant leeway to tailor their selection based on
  things like user preferences or bandwidth conditions. See our Responsive images tutorial for
  an example.
  usemap - The partial URL (starting with '#') of an image map associated with the element.
  **Note:** You cannot use this attribute if the `<img>` element is a descendant of an `<a>`
  creates a hyperlink to other web pages, files, locations within the same page, email
  addresses, or any other URL.") or `<button>` element.
  width - The intrinsic width of the image in pixels.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<img src="photo.jpg" alt="Photo" width="200" height="150">
