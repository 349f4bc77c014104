<a> - Элемент HTML
==================

Гиперссылка: ведёт на другую страницу, на место внутри страницы, на файл или адрес электронной
почты.

Синтаксис:
  <a>...</a>

Атрибуты:
  download - Ссылка скачивает файл вместо перехода; значение задаёт имя файла.
  href - Адрес, на который указывает ссылка.
  hreflang - Описание на русском языке не подготовлено. По-английски: This attribute indicates
  the human language of the linked resource. It is purely advisory, with no built-in
  functionality. Allowed values are determined by BCP47.
  ping - Описание на русском языке не подготовлено. По-английски: Contains a space-separated
  list of URLs to which, when the hyperlink is followed, `POST` requests with the body `PING`
  will be sent by the browser (in the background). Typically used for tracking.
  referrerpolicy - Описание на русском языке не подготовлено. По-английски: Indicates which
  referrer to send when fetching the URL: * `'no-referrer'` means the `Referer:` header will not
  be sent. * `'no-referrer-when-downgrade'` means no `Referer:` header will be sent when
  navigating to an origin without HTTPS. This is the default behavior. * `'origin'` means the
  referrer will be the origin of the page, not including information after the domain. *
  `'origin-when-cross-origin'` meaning that navigations to other origins will be limited to the
  scheme, the host and the port, while navigations on the same origin will include the
  referrer's path. * `'strict-origin-when-cross-origin'` * `'unsafe-url'` means the referrer
  will include the origin and path, but not the fragment, password, or username. This is unsafe
  because it can leak data from secure URLs to insecure ones.
  rel - Отношение между документом и ресурсом, на который указывает ссылка.
  target - Окно или фрейм, в котором откроется ссылка или результат формы. (значения: _self,
  _blank, _parent, _top)
  type - Тип элемента или ресурса (например, вид поля input или MIME-тип).

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<a href="http://www.example.com/" target="_blank">Example</a>
<a href="mailto:user@example.com">user@example.com</a>
