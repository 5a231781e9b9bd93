// Access keys of a window's captions.
#include "screens/forms/AccessKeys.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QSet>

namespace korvalis {
namespace {

// A letter a user types with Alt on any keyboard: no Č, Ć, Š, Ž, Đ.
bool typeable(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

} // namespace

QChar accessKey(const QString& caption) {
    for (qsizetype k = 0; k + 1 < caption.size(); ++k) {
        if (caption[k] != u'&') continue;
        if (caption[k + 1] == u'&') {
            ++k;
            continue;
        }
        return caption[k + 1].toUpper();
    }
    return {};
}

QList<AccessKeyOwner> accessKeys(QWidget* window) {
    QList<AccessKeyOwner> keys;
    auto add = [&keys](const QString& caption, QWidget* owner) {
        if (const QChar key = accessKey(caption); !key.isNull()) keys.append({key, owner});
    };
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        add(button->text(), button);
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
        add(box->title(), box);
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy()) add(label->text(), label);
    return keys;
}

void giveEntriesAccessKeys(QWidget* window) {
    QSet<QChar> taken;
    for (const AccessKeyOwner& k : accessKeys(window))
        taken.insert(k.key);
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (!label->buddy() || !accessKey(text).isNull() || text.contains(u'&')) continue;
        qsizetype chosen = -1;
        for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
            for (qsizetype k = 0; k < text.size(); ++k) {
                const bool wordStart = k == 0 || !text[k - 1].isLetterOrNumber();
                if ((pass == 0 && !wordStart) || !typeable(text[k].toUpper()) || taken.contains(text[k].toUpper()))
                    continue;
                chosen = k;
                break;
            }
        }
        if (chosen < 0) continue;
        taken.insert(text[chosen].toUpper());
        label->setText(text.left(chosen) + u'&' + text.mid(chosen));
    }
}

} // namespace korvalis
