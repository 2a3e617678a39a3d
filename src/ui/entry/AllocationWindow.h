#pragma once

#include "EntryWindow.h"
#include "ui/lines/AllocationLines.h"

#include <QDate>
#include <span>

namespace orv {

// The frame of the documents that settle a party's open invoices: the clerk
// picks the customer or supplier (and, for money received or paid, the bank,
// and types the cheque number), drags open invoices from the pick grid and
// types on each line what this document takes off it (AllocationLines). A
// window declares its Look; its data class (DataAllocationWindow) reads the
// open invoices and writes the document.
class AllocationWindow : public EntryWindow {
    Q_OBJECT
public:
    // The open invoices are read this many at a time, as the clerk scrolls.
    static constexpr int kItemsPerPage = 200;

    // What a settlement window is. Its texts give the captions by control
    // name and these messages by key: PartyInvalid (no party, or a name that
    // is none), NoEmployee (at load), SpecifyEmployee, SpecifyDescription,
    // SpecifyAmount, NoLines and Posted; with an account, SpecifyAccount;
    // with a bank, NoBank (at load), SpecifyBank and SpecifyCheque.
    struct Look {
        QString partyTable;                // Customers or Creditors
        std::span<const PinnedText> texts; // the window's captions and messages
        bool bank = false;                 // settled against a bank, by cheque
        QString account = {};              // the line field of the ledger account settled against
        QString allocated = QStringLiteral("Allocated"); // the line field of earlier settlements
        std::vector<int> pickWidths = {};
    };

    explicit AllocationWindow(QWidget* parent = nullptr) : EntryWindow(parent) {}

    // With a bank: its list, its address and the cheque number.
    KeyHeader* bank = nullptr;
    QComboBox* cboBank = nullptr;
    QLineEdit* txtBank_Add_VC = nullptr;
    QLineEdit* txtCheque = nullptr;

protected:
    // Declares the window: its party, bank, lines and layout.
    void useLook(Look look);
    // The window's text of a key.
    QString text(const char* key) const { return textOf(m_look.texts, key); }

    // --- the data class's reads ---------------------------------------------
    virtual Recordset partyRecord(const QString& name) = 0;
    virtual Recordset bankRecord(const QString& name) = 0;
    // The party's open invoices of one page: those after the invoice given
    // (the first page after none).
    virtual Recordset openItems(const QString& party, const QString& after) = 0;
    // The date of one of the party's invoices; none when there is no such invoice.
    virtual QDate invoiceDate(const QString& partyKey, std::int64_t invoice) = 0;

    LineLook lineLook() const override { return lineKind<AllocationLines>().look(); }
    CheckList postChecks() override;
    std::vector<HeaderBox> headerBoxes() const override;
    QString postedMessage() const override { return text("Posted"); }
    void afterPost(bool posted) override;
    QString employeeMessage() const override { return text("SpecifyEmployee"); }
    QString noEmployeeMessage() const override { return text("NoEmployee"); }

private:
    Look m_look;
    BankHeader m_bank;
};

// A settlement window over its data class: the reads of its party, bank and
// open invoices (Get_Customer_Order(name, after, items), a page at a time),
// and the date of an invoice (Get_Invoice_Date).
template <class Data> class DataAllocationWindow : public DataEntryWindow<Data, AllocationWindow> {
public:
    using DataEntryWindow<Data, AllocationWindow>::DataEntryWindow;

protected:
    Recordset partyRecord(const QString& name) override { return this->m_data->Get_Customer_Details(name); }
    Recordset bankRecord(const QString& name) override { return this->m_data->Get_Bank_Details(name); }
    // A page of kItemsPerPage open invoices: a data class without the paged
    // read does not build.
    Recordset openItems(const QString& name, const QString& after) override {
        return this->m_data->Get_Customer_Order(name, after, AllocationWindow::kItemsPerPage);
    }
    QDate invoiceDate(const QString& partyKey, std::int64_t invoice) override {
        return this->m_data->Get_Invoice_Date(partyKey.toLongLong(), invoice);
    }
};

} // namespace orv
