#pragma once

#include "core/clients/client_register.h"

#include <QList>
#include <QString>

// The register of the killed-save test: 10000 clients (about 4 MB), in two
// versions that differ in the first client's record. Version 1 carries a
// long addition to it, so the two differ in size as well as in content, and
// a mix of them is neither.

inline constexpr int KillClients = 10000;

inline ClientRecord killClient(int k)
{
    static const QString categories[] = {QStringLiteral("企业"), QStringLiteral("行政"),
                                         QStringLiteral("私人"), QStringLiteral("涉外")};
    const QString number = QString::number(k).rightJustified(5, u'0');
    const QString name = QStringLiteral("客户") + number;
    return {
        name, QStringLiteral("2026-12-10 09:30:00"), categories[k % 4],
        name + QStringLiteral("\r\n联系人：王经理，电话 010-6") + number +
            QStringLiteral("\r\n地址：北京市海淀区中关村大街") + QString::number(k % 300) +
            QStringLiteral("号\r\n案由：合同纠纷，2026-12-") + QString::number(1 + k % 28) +
            QStringLiteral(" 开庭；委托代理，已收取代理费。\r\n备注：资料齐全，待补充证据目录。")};
}

// The first client's record in each version.
inline ClientRecord killEdited(int version)
{
    ClientRecord r = killClient(1);
    if (version == 1)
        r.text += QStringLiteral("\r\n补充：") + QString(50'000, u'证');
    return r;
}

inline QList<ClientRecord> killRegister(int version)
{
    QList<ClientRecord> rows;
    rows.reserve(KillClients);
    rows.append(killEdited(version));
    for (int k = 2; k <= KillClients; ++k)
        rows.append(killClient(k));
    return rows;
}
