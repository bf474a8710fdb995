// What the stored value list tests share: the study's base opened around each test on one
// settings record, and how many rows a record holds.
#pragma once
#include "data/base.h"
#include "data/etat.h"
#include "data/stockage.h"
#include <QSqlQuery>
#include <cstdint>
#include <gtest/gtest.h>

namespace support {

template <int32_t Id> class BaseReglages : public ::testing::Test {
protected:
    void SetUp() override
    {
        idReglage = Id;
        lectureEchouee = 0;
        OuvrirBase();
    }
    void TearDown() override { FermerBase(); }
    static int NombreLignes(int32_t cle)
    {
        QSqlQuery q(stockage::Connexion());
        q.prepare("SELECT COUNT(*) FROM TR WHERE id_key = ?");
        q.addBindValue(cle);
        if (!q.exec() || !q.next()) return -1;
        return q.value(0).toInt();
    }
};

} // namespace support
