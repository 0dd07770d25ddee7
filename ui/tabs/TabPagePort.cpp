/*
 * Writes the trigger to the log as quoted name and value pairs in braces, in the given order.
 */
#include "ui/tabs/TabPagePort.h"

#include <QDebug>
#include <QStringList>

void TabPagePort::TriggerLoadPage(const TourParameters& parameters)
{
    QStringList pairs;
    for (const auto& [key, value] : parameters) pairs << QStringLiteral("\"%1\": \"%2\"").arg(key, value);
    qInfo().noquote() << "Tour trigger LoadPage {" + pairs.join(QStringLiteral(", ")) + "}";
}
