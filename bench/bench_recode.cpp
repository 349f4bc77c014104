// Times one conversion of a whole file, read into memory before the clock starts, and prints the
// milliseconds.
//   bench_recode recode FILE  — Windows-1251 to KOI8-R through the recoding table
//   bench_recode detect FILE  — "Определить кодировку" on the same bytes
#include "CodeDetect.h"
#include "RusCod.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_recode recode|detect FILE\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray text = file.readAll();
    const QByteArray mode(argv[1]);
    QElapsedTimer timer;
    timer.start();
    long long check = 0;
    if (mode == "recode") {
        const QByteArray out = RusCod::recode(text, RusCod::Windows, RusCod::Koi8);
        check = static_cast<unsigned char>(out.at(out.size() / 2));
    } else if (mode == "detect") {
        check = CodeDetect::detect(text);
    } else {
        return 2;
    }
    const qint64 ms = timer.elapsed();
    std::fprintf(stderr, "result %lld\n", check);
    std::printf("%lld\n", static_cast<long long>(ms));
    return 0;
}
