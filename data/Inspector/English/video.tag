<video> - HTML element
======================

A video element is used for playing videos or movies, and audio files with captions.

Syntax:
  <video>...</video>

Attributes:
  autoplay - A Boolean attribute; if specified, the video automatically begins to play back as
  soon as it can do so without stopping to finish loading the data. **Note**: Sites that
  automatically play audio (or video with an audio track) can be an unpleasant experience for
  users, so it should be avoided when possible. If you must offer autoplay functionality, you
  should make it opt-in (requiring a user to specifically enable it). However, this can be
  useful when creating media elements whose source will be set at a later time, under user
  control. To disable video autoplay, `autoplay="false"` will not work; the video will autoplay
  if the attribute is there in the `<video>` tag at all. To remove autoplay the attribute needs
  to be removed altogether. In some browsers (e.g. Chrome 70.0) autoplay is not working if no
  `muted` attribute is present.
  controls -
  crossorigin - (values: anonymous, use-credentials)
  height -
  loop -
  mediagroup -
  muted -
  poster -
  preload - (values: none, metadata, auto)
  src -
  width -

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<video>Text</video>
