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
    QList<QLabel*> waiting;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() && !label->text().contains(u'&')) waiting.append(label);
    // The caption with the fewest free letters first, so that a long
    // caption does not take the only letter a short one has.
    while (!waiting.isEmpty()) {
        qsizetype neediest = -1;
        QList<qsizetype> choice;
        for (qsizetype w = 0; w < waiting.size(); ++w) {
            const QString text = waiting[w]->text();
            QList<qsizetype> starts, others;
            QSet<QChar> seen;
            for (qsizetype k = 0; k < text.size(); ++k) {
                const QChar key = text[k].toUpper();
                if (!typeable(key) || taken.contains(key) || seen.contains(key)) continue;
                seen.insert(key);
                (k == 0 || !text[k - 1].isLetterOrNumber() ? starts : others).append(k);
            }
            const QList<qsizetype> free = starts + others;
            if (neediest < 0 || free.size() < choice.size()) {
                neediest = w;
                choice = free;
            }
        }
        QLabel* label = waiting.takeAt(neediest);
        if (choice.isEmpty()) continue; // no letter left for it
        const QString text = label->text();
        taken.insert(text[choice.first()].toUpper());
        label->setText(text.left(choice.first()) + u'&' + text.mid(choice.first()));
    }
}

} // namespace korvalis
