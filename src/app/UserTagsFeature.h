#pragma once

#include <QObject>

class FeatureHost;
class UserTagBar;

// Glue of the user tag sets: the bar of the current set with its set menu, the set editor, and
// the insertion of a clicked button's codes into the current document.
class UserTagsFeature : public QObject
{
    Q_OBJECT

public:
    explicit UserTagsFeature(FeatureHost &host);

    UserTagBar *bar() const { return m_bar; }
    // A click on button index of the current set.
    void insertTag(int index);
    // The set editor; "Ok" makes its set the current one.
    void editSets();
    void chooseSet(const QString &path);

private:
    void reload();

    FeatureHost &m_host;
    UserTagBar *m_bar;
};
