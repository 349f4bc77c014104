/*
 * Holds the page effects as JavaScript source, each a self-invoking function in a constant string.
 * kEffects pairs each script with its drop-down caption, and its index is the effect's number. The
 * PageEffects functions look effects up by that number and give an empty string outside 0 to 13.
 * Effects that describe the page build an HTML string o and show it in a new window through
 * OPEN_WINDOW; the others change the page in place.
 */
#include "PageEffects.h"

#include "BrowserScripts.h"

namespace {

// Text from the page goes into the windows an effect opens only through this, so a title or a
// meta value cannot add markup of its own.
#define HTML_ESCAPE                                                                                          \
    "function h(s){return String(s==null?'':s).replace(/&/g,'&amp;').replace(/</g,'&lt;')"                   \
    ".replace(/>/g,'&gt;').replace(/\"/g,'&quot;');}"
// The window gets a document of its own: writing into an empty window opened from a page that was
// itself written in place (a text shown in the preview) brings the engine down.
#define OPEN_WINDOW "window.open(URL.createObjectURL(new Blob([o],{type:'text/html;charset=utf-8'})),'_blank');"

// The filters of the older engine become the CSS filters of the whole page.
const char kGray[] = "(function(){document.documentElement.style.filter='grayscale(100%)';})()";
// Assigning the filter replaces any filter already set, so negative after gray shows only the
// negative.
const char kNegative[] = "(function(){document.documentElement.style.filter='invert(100%)';})()";
const char kBlur[] = "(function(){document.documentElement.style.filter='blur(3px)';})()";

// Builds a table with one row per meta element: its name, content and http-equiv, each passed
// through h. The "&nbsp;" after a name or http-equiv gives that cell content even when the value
// is empty.
const char kMeta[] = "(function(){" HTML_ESCAPE
                     "var m=document.getElementsByTagName('meta');"
                     "var o='<html><head><title>Meta</title></head><body><p><b>URL </b>'+h(location.href)+'</p>"
                     "<table border=\"1\" style=\"font:.8em arial\"><tr><th>Name</th><th>Content</th>"
                     "<th>HTTP-Equiv</th></tr>';"
                     "for(var i=0;i<m.length;i++)o+='<tr valign=\"top\"><td>'+h(m[i].name)+'&nbsp;</td><td>'"
                     "+h(m[i].content)+'</td><td>'+h(m[i].httpEquiv)+'&nbsp;</td></tr>';"
                     "o+='</table></body></html>';" OPEN_WINDOW "})()";

// Style sheets from files come back through the object model with rgb() colours; they are
// written back as #rrggbb so that they count like the colours written in the markup.
const char kColors[] =
    "(function(){var t='';"
    "if(document.body)t=document.body.innerHTML.replace(/\\shref\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]*)/gi,'')"
    ".replace(/&#x?[0-9a-f]+;?/gi,'');"
    "function hex(a,r,g,b){return '#'+[r,g,b].map(function(v){return ('0'+(+v).toString(16)).slice(-2);}).join('');}"
    "var s=document.styleSheets;"
    "for(var i=0;i<s.length;i++){var n=s[i].ownerNode;"
    "if(n&&n.tagName&&n.tagName.toLowerCase()=='style'){t+=' '+n.textContent;continue;}"
    "try{var r=s[i].cssRules;for(var j=0;j<r.length;j++)"
    "t+=' '+r[j].cssText.replace(/rgba?\\((\\d+),\\s*(\\d+),\\s*(\\d+)[^)]*\\)/g,hex);}catch(e){}}"
    "var f=t.match(/#[0-9a-f]{3,6}/gi)||[],seen={},list=[];"
    "for(var k=0;k<f.length;k++){var c=f[k].toLowerCase();if(!seen[c]){seen[c]=1;list.push(f[k]);}}"
    "if(!list.length){alert('На странице отсутствуют цвета');return;}"
    "var o='<html><head><title>Colors</title></head><body><tt>';"
    "for(var q=0;q<list.length;q++)o+='<div style=\"background:#c0c0c0;border-left:20px solid '+list[q]+';color:'"
    "+list[q]+'\">'+list[q]+'</div>';"
    "o+='</tt></body></html>';" OPEN_WINDOW "})()";

// Describes each frame and iframe, numbered from 1, with its name, title and source. A missing
// title attribute falls back to the frame document's title. Reading that document throws for a
// frame from another origin, and the catch then keeps the empty title.
const char kFrameNames[] =
    "(function(){" HTML_ESCAPE
    "var f=document.querySelectorAll('frame,iframe');if(!f.length){alert('No frames');return;}"
    "var o='<html><head><title>Frames</title></head><body><ul>';"
    "for(var i=0;i<f.length;i++){var t=f[i].title;try{t=t||f[i].contentDocument.title;}catch(e){}"
    "o+='<li><span style=\"color:black;font:bold small arial\">frame - '+(i+1)+'</span><ul><li>Name ('+h(f[i].name)"
    "+')</li><li>Title ('+h(t)+')</li><li>Src (<a href=\"'+h(f[i].src)+'\">'+h(f[i].src)+'</a>)</li></ul></li>';}"
    "o+='</ul></body></html>';" OPEN_WINDOW "})()";

// Walks window.frames recursively, so nested frames become nested lists. A frame whose location
// cannot be read gives a placeholder item instead of ending the walk.
const char kFrameLinks[] =
    "(function(){" HTML_ESCAPE
    "if(!window.frames.length){alert('No frames');return;}"
    "function walk(win){var o='<ul>';for(var i=0;i<win.frames.length;i++){var fr=win.frames[i];"
    "try{var a=fr.location.href;o+='<li><b>'+h(fr.name||fr.document.title)+'</b> <a href=\"'+h(a)+'\">'+h(a)"
    "+'</a>'+(fr.frames.length?walk(fr):'')+'</li>';}catch(e){o+='<li>(IFRAME or cross-domain)</li>';}}"
    "return o+'</ul>';}"
    "var o='<html><head><title>Frames</title></head><body>'+walk(window)+'</body></html>';" OPEN_WINDOW "})()";

// Lists document.links; the text cell holds the link's inner markup, while its title and address
// go through h.
const char kLinks[] =
    "(function(){" HTML_ESCAPE
    "var l=document.links;"
    "var o='<html><head><title>Links</title></head><body><table border=\"1\" style=\"font:x-small verdana\">"
    "<caption>Links for: '+h(location.href)+'</caption><tr><th>Text</th><th>Title</th><th>URL</th></tr>';"
    "for(var i=0;i<l.length;i++)o+='<tr><td>'+l[i].innerHTML+'</td><td>'+h(l[i].title)+'</td><td><a href=\"'"
    "+h(l[i].href)+'\">'+h(l[i].href)+'</a></td></tr>';"
    "o+='</table></body></html>';" OPEN_WINDOW "})()";

// The first sheet decides for all. If it is enabled, every sheet is disabled; otherwise every
// sheet is enabled. Repeated runs therefore switch the whole page even when the sheets started
// mixed.
const char kToggleCss[] = "(function(){var s=document.styleSheets;if(!s.length)return;var d=!s[0].disabled;"
                          "for(var i=0;i<s.length;i++)s[i].disabled=d;})()";

// document.images is copied into an array first, because the live collection would shrink as
// images are replaced. A page without images is reloaded instead. Each image becomes a grey span
// holding its alt text in quotes, or "NoAlt!" when there is no alt attribute; an empty alt gives
// just the two quotes.
const char kAltPictures[] =
    "(function(){var all=Array.prototype.slice.call(document.images);if(!all.length){history.go(0);return;}"
    "for(var i=0;i<all.length;i++){var g=all[i],s=document.createElement('span');"
    "s.style.background='#c0c0c0';s.style.color='#5800b4';"
    "s.textContent=g.hasAttribute('alt')?'\"'+g.getAttribute('alt')+'\"':'NoAlt!';"
    "g.parentNode.replaceChild(s,g);}})()";

// Unwraps every element of the listed tags by moving its children in front of it and then removing
// it, so the content stays where it was. Each tag's elements are copied out of the live collection
// before any is removed. Rows and cells left behind by removing their table are unwrapped in the
// later passes.
const char kNoTables[] =
    "(function(){var tags=['table','tr','td','th','caption','div'];for(var t=0;t<tags.length;t++){"
    "var e=Array.prototype.slice.call(document.getElementsByTagName(tags[t]));for(var i=0;i<e.length;i++){"
    "var x=e[i],p=x.parentNode;if(!p)continue;while(x.firstChild)p.insertBefore(x.firstChild,x);p.removeChild(x);}}})()";

// "&" is written as an entity too, so that the code shown is the code selected.
const char kSelectionSource[] =
    "(function(){function sel(win){try{var s=win.getSelection();if(s&&s.rangeCount&&!s.isCollapsed){"
    "var d=win.document.createElement('div');for(var i=0;i<s.rangeCount;i++)d.appendChild(s.getRangeAt(i).cloneContents());"
    "return d.innerHTML;}}catch(e){}return '';}"
    "var m=sel(window);for(var i=0;!m&&i<window.frames.length;i++)m=sel(window.frames[i]);"
    "var src=m.replace(/&/g,'&amp;').replace(/</g,'&lt;').replace(/>/g,'&gt;').replace(/\\r\\n|\\r|\\n/g,'<br>');"
    "var o='<html><head><title>Выделенный участок</title></head><body><h3>Выделенный участок</h3>'+m"
    "+'<h3>Исходный код</h3><pre style=\"background:#f5f5dc\">'+src+'</pre></body></html>';" OPEN_WINDOW "})()";

// Numbers every td and th in document order, starting from 1. Each cell gets a bold number and a
// line break at its start, plus a dashed red border; a page without cells gets an alert.
const char kCellOrder[] =
    "(function(){var c=document.querySelectorAll('td,th');"
    "if(!c.length){alert('Отсутствую элементы таблицы (td или th)');return;}"
    "for(var i=0;i<c.length;i++){var n=document.createElement('span');n.style.color='navy';"
    "n.style.fontWeight='bold';n.style.background='#ffefd5';n.textContent=String(i+1);"
    "c[i].insertBefore(document.createElement('br'),c[i].firstChild);c[i].insertBefore(n,c[i].firstChild);"
    "c[i].style.border='1px dashed red';}})()";

// Gives each frame and iframe a dashed border and a margin; a page without frames gets an alert.
const char kFrameBorders[] =
    "(function(){var f=document.querySelectorAll('frame,iframe');if(!f.length){alert('No frames');return;}"
    "for(var i=0;i<f.length;i++){f[i].style.border='dashed 2px #dc143c';f[i].style.margin='5px';}})()";

#undef HTML_ESCAPE
#undef OPEN_WINDOW

// Pairs a caption with its script, both UTF-8 literals that become QString only when asked for.
struct Effect
{
    const char *caption;
    const char *script;
};

// The position of an entry here is its effect number, which dropDownOrder and every caller rely
// on.
const Effect kEffects[PageEffects::kCount] = {
    {"Страница в оттенках серого", kGray},
    {"Страница с негативными цветами", kNegative},
    {"Катаракта глаз:)", kBlur},
    {"Meta - данные (отдельное окно)", kMeta},
    {"Используемые цвета на странице (отдельное окно)", kColors},
    {"Имена и заголовки фреймов (отдельное окно)", kFrameNames},
    {"Список ссылок фреймов (отдельное окно)", kFrameLinks},
    {"Список ссылок на странице (отдельное окно)", kLinks},
    {"Включить/Отключить CSS файл", kToggleCss},
    {"Переключение картинок в ALT-поддержку", kAltPictures},
    {"Отключить таблицы", kNoTables},
    {"Отобразить выделенный текст и его код (отдельное окно)", kSelectionSource},
    {"Отобразить последовательность ячеек таблиц", kCellOrder},
    {"Отобразить границы фреймов", kFrameBorders},
};

} // namespace

namespace PageEffects {

QList<int> dropDownOrder()
{
    // Each of the 14 effects appears exactly once. E.g. the first group is 8, 9 and 10 (CSS
    // toggle, ALT pictures, no tables), and the filters 0 to 2 come last.
    return {8, 9, 10, kSeparator, 11, 12, 13, kSeparator, 7, 6, 5, kSeparator, 3, 4, kSeparator, 0, 1, 2};
}

QString caption(int number)
{
    return number >= 0 && number < kCount ? QString::fromUtf8(kEffects[number].caption) : QString();
}

QString script(int number)
{
    return number >= 0 && number < kCount ? QString::fromUtf8(kEffects[number].script) : QString();
}

QString address(int number)
{
    // An out-of-range number gives an empty script, so the address is "javascript:" alone.
    return BrowserScripts::javascriptAddress(script(number));
}

} // namespace PageEffects
