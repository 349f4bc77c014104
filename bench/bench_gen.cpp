// Writes the benchmark inputs: an HTML page of Russian text in Windows-1251 with CR LF breaks.
#include "Cp1251.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_gen OUT.html MEGABYTES\n");
        return 2;
    }
    // The size argument is in megabytes: "5" gives 5 * 1024 * 1024 = 5242880 bytes; an argument
    // that is not a number reads as 0, so only the head and the tail are written.
    const qint64 target = qint64(QByteArray(argv[2]).toInt()) * 1024 * 1024;
    const QStringList words = QStringLiteral(
        "страница текст редактор документ ссылка таблица картинка заголовок абзац список шрифт цвет "
        "сайт автор кодировка строка символ пример проверка результат Москва время работа")
                                  .split(u' ');
    // A fixed seed makes every run pick the same words, so files of one size are alike.
    QRandomGenerator rng(1251);
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    out.write(Cp1251::toDisk(QStringLiteral("<html>\n<head><title>Тест</title></head>\n<body>\n")));
    qint64 written = 0;
    int n = 0;
    // Only paragraph bytes count toward the target, and the last paragraph may cross it, so the
    // file ends somewhat larger than asked.
    while (written < target) {
        // The class cycles t0 to t6; n is already incremented when the link is built, so paragraph
        // t0 links to page1.html.
        QString para = QStringLiteral("<p class=\"t%1\">").arg(n++ % 7);
        for (int w = 0; w < 12; ++w)
            para += words.at(rng.bounded(int(words.size()))) + u' ';
        para += QStringLiteral("<a href=\"page%1.html\">ссылка</a></p>\n").arg(n);
        const QByteArray bytes = Cp1251::toDisk(para);
        out.write(bytes);
        written += bytes.size();
    }
    out.write(Cp1251::toDisk(QStringLiteral("</body>\n</html>\n")));
    return 0;
}
