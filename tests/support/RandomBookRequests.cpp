// The set-up requests of the random book: each makes one request of its
// window's data class, valid or one the database must refuse.
#include "PartyStaging.h"
#include "RandomBook.h"
#include "VatStaging.h"

#include "ar/clsARSetup.h"
#include "cash/clsCashSetup.h"
#include "gl/clsCOASetup.h"
#include "inventory/IVRecords.h"
#include "inventory/clsIVSetup.h"
#include "purchases/clsAPSetup.h"
#include "vat/clsVATSetup.h"

#include <memory>

namespace orv::test {

RandomBook::Attempt RandomBook::itemRequest(bool invalid) {
    // The writer is held by shared_ptr inside the write lambda, so the raw writer pointer stays
    // valid for as long as the Attempt lives.
    auto data = std::make_shared<clsIVSetup>();
    Attempt a;
    // m_made advances even when the step is invalid. The tag keeps codes from different processes
    // apart; for example, tag 2 and the fifth name made gives "R2-5".
    QString code = QStringLiteral("R%1-%2").arg(m_tag).arg(++m_made);
    if (invalid) {
        // A100 is an item makeMasters creates, so its code always exists in a book with the
        // masters.
        code = QStringLiteral("A100");
        a.expected = QStringLiteral("Temp_Product_T: item code exists");
    }
    const Recordset staging =
        record(itemRecordFields(), {code, QStringLiteral("Item ") + code, QStringLiteral("made at random"),
                                    chance(2) ? QStringLiteral("GEN") : QStringLiteral("TLS"),
                                    chance(3) ? QStringLiteral("2") : QStringLiteral("1"),
                                    chance(2) ? QStringLiteral("STANDARD") : QStringLiteral("PARTS")});
    a.writer = data.get();
    a.failureText = clsIVSetup::kItemFailed.create;
    a.write = [data, staging] { return data->Send_Item(staging); };
    // A new item enters the stock shadow at zero. An invalid step never reaches apply, so the
    // refused A100 is not touched.
    a.apply = [this, code](qint64) { m_stock[code] = 0; };
    return a;
}

RandomBook::Attempt RandomBook::customerRequest(bool invalid) {
    auto data = std::make_shared<clsARSetup>();
    Attempt a;
    a.writer = data.get();
    if (invalid) {
        // A new customer on the spare account 1250, under a name the Acme master already has.
        const Recordset staging = partyStaging(localParty(1250, QStringLiteral("Acme Trading")));
        a.expected = QStringLiteral("Temp_Customers: customer name exists");
        a.failureText = clsARSetup::kCustomerFailed.create;
        a.write = [data, staging] { return data->Send_Order(staging); };
        return a;
    }
    // A valid request updates one of the two customer masters with a random address and a credit
    // term of 15, 30, 45 or 60 days (pick(4) = 2 gives 45). There is no apply, since the shadow
    // model does not follow party details.
    const bool foreign = chance(2);
    PartyValues v = foreign ? foreignParty(1210, QStringLiteral("Boston Imports"))
                            : localParty(1200, QStringLiteral("Acme Trading"));
    v["Address"] = QStringLiteral("%1 Harbour Rd").arg(1 + pick(99));
    v["Credit_Term"] = QString::number(15 * (1 + pick(4)));
    const Recordset staging = partyStaging(v);
    a.failureText = clsARSetup::kCustomerFailed.update;
    a.write = [data, staging] { return data->Update_Order(staging); };
    return a;
}

RandomBook::Attempt RandomBook::shipperRequest(bool invalid) {
    auto data = std::make_shared<clsARSetup>();
    const auto shipper = [](const QString& name) {
        return record({{QStringLiteral("CompanyName"), DataType::Text, 40},
                       {QStringLiteral("Phone"), DataType::Text, 24},
                       {QStringLiteral("Shipaddr"), DataType::Text, 40}},
                      {name, QStringLiteral("62223333"), QStringLiteral("5 Harbour Rd")});
    };
    Attempt a;
    a.writer = data.get();
    // An empty result means the master shipper is on no order yet, and deleting it would then not
    // be refused for history.
    const bool carried = !firstValue(QStringLiteral("SELECT 1 FROM Orders WHERE ShipVia = ?"),
                                     {Variant(static_cast<std::int64_t>(m_shipper))})
                              .isEmpty();
    // With orders on the master shipper, the refusal tried is a delete; otherwise it is a second
    // shipper of the same name.
    if (invalid && carried) {
        a.expected = QStringLiteral("Temp_Shippers: shipper has transaction history");
        a.failureText = clsARSetup::kShipperFailed.remove;
        a.write = [data, r = shipper(QStringLiteral("Swift Couriers"))] { return data->Delete_Ship(r); };
    } else if (invalid) {
        a.expected = QStringLiteral("Temp_Shippers: shipper name exists");
        a.failureText = clsARSetup::kShipperFailed.create;
        a.write = [data, r = shipper(QStringLiteral("Swift Couriers"))] { return data->Send_Ship(r); };
    } else if (!m_spareShippers.isEmpty() && chance(2)) {
        // The spare is taken off the list before the write, so it is not offered again whatever
        // the outcome.
        const QString name = m_spareShippers.takeAt(pick(static_cast<int>(m_spareShippers.size())));
        a.failureText = clsARSetup::kShipperFailed.remove;
        a.write = [data, r = shipper(name)] { return data->Delete_Ship(r); };
    } else {
        // A new spare joins the list only through apply, that is, only once the database has
        // accepted it.
        const QString name = QStringLiteral("Spare %1-%2").arg(m_tag).arg(++m_made);
        a.failureText = clsARSetup::kShipperFailed.create;
        a.write = [data, r = shipper(name)] { return data->Send_Ship(r); };
        a.apply = [this, name](qint64) { m_spareShippers << name; };
    }
    return a;
}

RandomBook::Attempt RandomBook::masterRequest(bool invalid) {
    // Every set-up request uses up one m_made number, even an invalid one, which keeps later names
    // unique.
    const QString made = QStringLiteral("%1-%2").arg(m_tag).arg(++m_made);
    Attempt a;
    // ask captures a by reference and fills its writer, failure text and write. The write closure
    // keeps its own shared_ptr to the data class and a copy of the request.
    const auto ask = [&a](auto data, auto request, const QString& failureText) {
        a.writer = data.get();
        a.failureText = failureText;
        a.write = [data, request] { return request(*data); };
    };
    // Six cases in all: cases 0 to 4 and the default, each equally likely.
    switch (pick(6)) {
    case 0: {
        // A new account, or one of a code the chart holds.
        const Recordset r =
            record({{QStringLiteral("GL_ID"), DataType::Integer},
                    {QStringLiteral("GL_Name_VC"), DataType::Text, 20},
                    {QStringLiteral("Acct_Type"), DataType::Text, 10},
                    {QStringLiteral("BS_Category_VC"), DataType::Text, 20},
                    {QStringLiteral("Sub_Category_VC"), DataType::Text, 20},
                    {QStringLiteral("Status_bt"), DataType::BigInt}},
                   {invalid ? QStringLiteral("6100") : QString::number(100000 + 10000 * m_tag + m_made),
                    QStringLiteral("Acct ") + made, QStringLiteral("PL"), QStringLiteral("EXPENSES"),
                    QStringLiteral("OPERATING EXPENSES"), QStringLiteral("1")});
        if (invalid)
            a.expected = QStringLiteral("Temp_COA: account code exists");
        ask(
            std::make_shared<clsCOASetup>(), [r](clsCOASetup& d) { return d.Send_Order(r); },
            clsCOASetup::kFailed.create);
        break;
    }
    case 1: {
        // A new employee, or one whose name holds a comma.
        const Recordset r =
            record({{QStringLiteral("LastName"), DataType::Text, 20},
                    {QStringLiteral("FirstName"), DataType::Text, 10},
                    {QStringLiteral("BirthDate"), DataType::Date},
                    {QStringLiteral("HireDate"), DataType::Date},
                    {QStringLiteral("Address"), DataType::Text, 60},
                    {QStringLiteral("HomePhone"), DataType::Text, 24}},
                   {(invalid ? QStringLiteral("Lee, ") : QStringLiteral("Lee ")) + made,
                    QStringLiteral("Pat"), QStringLiteral("1985-02-03"), QStringLiteral("2010-01-04"),
                    QStringLiteral("3 Hill St"), QStringLiteral("61112222")});
        if (invalid)
            a.expected = QStringLiteral("Temp_Employees: a name holds a comma");
        ask(
            std::make_shared<clsARSetup>(), [r](clsARSetup& d) { return d.Send_Employee(r); },
            clsARSetup::kEmployeeFailed.create);
        break;
    }
    case 2: {
        // A new VAT code, or one at a rate above 100 %.
        const Recordset r = vatStaging(vatCode(1000 + 10000 * m_tag + m_made, QStringLiteral("VAT ") + made,
                                               invalid ? QStringLiteral("101") : QStringLiteral("5")));
        if (invalid)
            a.expected = QStringLiteral("Temp_VAT: VAT rate outside 0 to 100");
        ask(
            std::make_shared<clsVATSetup>(), [r](clsVATSetup& d) { return d.Send_Order(r); },
            clsVATSetup::kFailed.create);
        break;
    }
    case 3: {
        // The bank's address changed, or a second bank of its name.
        const Recordset r =
            record({{QStringLiteral("GL_ID"), DataType::Integer},
                    {QStringLiteral("Bank_name"), DataType::Text, 40},
                    {QStringLiteral("Bank_Add_VC"), DataType::Text, 60},
                    {QStringLiteral("Bank_Contact_VC"), DataType::Text, 15}},
                   {invalid ? QStringLiteral("1250") : QStringLiteral("1000"), QStringLiteral("Main Bank"),
                    QStringLiteral("%1 Raffles Pl").arg(1 + pick(99)), QStringLiteral("63331111")});
        if (invalid) {
            a.expected = QStringLiteral("Temp_Bank: bank name exists");
            ask(
                std::make_shared<clsCashSetup>(), [r](clsCashSetup& d) { return d.Send_Order(r); },
                clsCashSetup::kFailed.create);
        } else {
            ask(
                std::make_shared<clsCashSetup>(), [r](clsCashSetup& d) { return d.Update_Order(r); },
                clsCashSetup::kFailed.update);
        }
        break;
    }
    case 4: {
        // A new category, or an account set whose accounts are not all different.
        if (invalid) {
            // Stock and received both use 1320, which is the repeat the expected reason names.
            const Recordset r =
                record(accountSetRecordFields(),
                       {QStringLiteral("SET ") + made, QStringLiteral("FIFO"), QStringLiteral("1320"),
                        QStringLiteral("1320"), QStringLiteral("1330")});
            a.expected =
                QStringLiteral("Temp_Product_Accountset_T: stock, received and shipped accounts are not all "
                               "different");
            ask(
                std::make_shared<clsIVSetup>(), [r](clsIVSetup& d) { return d.Send_Acctset(r); },
                clsIVSetup::kAcctsetFailed.create);
        } else {
            // A new category, numbered by made, on accounts 4000 and 5000.
            const Recordset r = record(categoryRecordFields(),
                                       {QStringLiteral("C") + made, QStringLiteral("Category ") + made,
                                        QStringLiteral("4000"), QStringLiteral("5000")});
            ask(
                std::make_shared<clsIVSetup>(), [r](clsIVSetup& d) { return d.Send_Stock(r); },
                clsIVSetup::kStockFailed.create);
        }
        break;
    }
    default: {
        // The foreign supplier's terms changed, or a second supplier of its name.
        PartyValues v = foreignParty(invalid ? 1250 : 2020, QStringLiteral("Ohio Tools"));
        v["VAT_Reg"] = QStringLiteral("M90398765Y");
        // A credit term of 15, 30, 45 or 60 days, drawn the same way as for customers.
        v["Credit_Term"] = QString::number(15 * (1 + pick(4)));
        const Recordset r = partyStaging(v, true);
        if (invalid) {
            a.expected = QStringLiteral("Temp_Creditors: supplier name exists");
            ask(
                std::make_shared<clsAPSetup>(), [r](clsAPSetup& d) { return d.Send_Order(r); },
                clsAPSetup::kFailed.create);
        } else {
            ask(
                std::make_shared<clsAPSetup>(), [r](clsAPSetup& d) { return d.Update_Order(r); },
                clsAPSetup::kFailed.update);
        }
    }
    }
    return a;
}

} // namespace orv::test
