<video> - Элемент HTML
======================

Встраивает в страницу видео.

Синтаксис:
  <video>...</video>

Атрибуты:
  autoplay - Описание на русском языке не подготовлено. По-английски: A Boolean attribute; if
  specified, the video automatically begins to play back as soon as it can do so without
  stopping to finish loading the data. **Note**: Sites that automatically play audio (or video
  with an audio track) can be an unpleasant experience for users, so it should be avoided when
  possible. If you must offer autoplay functionality, you should make it opt-in (requiring a
  user to specifically enable it). However, this can be useful when creating media elements
  whose source will be set at a later time, under user control. To disable video autoplay,
  `autoplay="false"` will not work; the video will autoplay if the attribute is there in the
  `<video>` tag at all. To remove autoplay the attribute needs to be removed altogether. In some
  browsers (e.g. Chrome 70.0) autoplay is not working if no `muted` attribute is present.
  controls - Показывать панель управления воспроизведением.
  crossorigin - (значения: anonymous, use-credentials)
  height - Высота элемента.
  loop -
  mediagroup -
  muted -
  poster -
  preload - (значения: none, metadata, auto)
  src - Адрес файла: изображения, сценария, фрейма, звука или видео.
  width - Ширина элемента.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<video>Text</video>
