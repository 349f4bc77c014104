<audio> - HTML element
======================

An audio element represents a sound or audio stream.

Syntax:
  <audio>...</audio>

Attributes:
  autoplay - A Boolean attribute: if specified, the audio will automatically begin playback as
  soon as it can do so, without waiting for the entire audio file to finish downloading.
  **Note**: Sites that automatically play audio (or videos with an audio track) can be an
  unpleasant experience for users, so should be avoided when possible. If you must offer
  autoplay functionality, you should make it opt-in (requiring a user to specifically enable
  it). However, this can be useful when creating media elements whose source will be set at a
  later time, under user control.
  controls - If this attribute is present, the browser will offer controls to allow the user to
  control audio playback, including volume, seeking, and pause/resume playback.
  crossorigin - This enumerated attribute indicates whether to use CORS to fetch the related
  image. CORS-enabled resources can be reused in the `<canvas>` element without being _tainted_.
  The allowed values are: anonymous Sends a cross-origin request without a credential. In other
  words, it sends the `Origin:` HTTP header without a cookie, X.509 certificate, or performing
  HTTP Basic authentication. If the server does not give credentials to the origin site (by not
  setting the `Access-Control-Allow-Origin:` HTTP header), the image will be _tainted_, and its
  usage restricted. use-credentials Sends a cross-origin request with a credential. In other
  words, it sends the `Origin:` HTTP header with a cookie, a certificate, or performing HTTP
  Basic authentication. If the server does not give credentials to the origin site (through
  `Access-Control-Allow-Credentials:` HTTP header), the image will be _tainted_ and its usage
  restricted. When not present, the resource is fetched without a CORS request (i.e. without
  sending the `Origin:` HTTP header), preventing its non-tainted used in `<canvas>` elements. If
  invalid, it is handled as if the enumerated keyword **anonymous** was used. See CORS settings
  attributes for additional information. (values: anonymous, use-credentials)
  loop - A Boolean attribute: if specified, the audio player will automatically seek back to the
  start upon reaching the end of the audio.
  mediagroup -
  muted - A Boolean attribute that indicates whether the audio will be initially silenced. Its
  default value is `false`.
  preload - This enumerated attribute is intended to provide a hint to the browser about what
  the author thinks will lead to the best user experience. It may have one of the following
  values: * `none`: Indicates that the audio should not be preloaded. * `metadata`: Indicates
  that only audio metadata (e.g. length) is fetched. * `auto`: Indicates that the whole audio
  file can be downloaded, even if the user is not expected to use it. * _empty string_: A
  synonym of the `auto` value. If not set, `preload`'s default value is browser-defined (i.e.
  each browser may have its own default value). The standard advises it to be set to `metadata`.
  **Usage notes:** * The `autoplay` attribute has precedence over `preload`. If `autoplay` is
  specified, the browser would obviously need to start downloading the audio for playback. * The
  browser is not forced by the standard to follow the value of this attribute; it is a mere
  hint. (values: none, metadata, auto)
  src - The URL of the audio to embed. This is subject to HTTP access controls. This is
  optional; you may instead use the `<source>` element within the audio block to specify the
  audio to embed.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<audio>Text</audio>
