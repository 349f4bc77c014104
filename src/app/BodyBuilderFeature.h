#pragma once

#include <QObject>

class MainWindow;

// Glue of the page skeleton builder: "Подготовка страницы..." opens it over the window; what it
// sends goes into the current document or insert slot 3, and its undo button undoes there.
class BodyBuilderFeature : public QObject
{
    Q_OBJECT

public:
    explicit BodyBuilderFeature(MainWindow &window);

    void bodyClick();

private:
    void insert(const QString &text);
    void toSlot3(const QString &text);
    void undo();

    MainWindow &m_window;
};
