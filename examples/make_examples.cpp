// Writes the sample tables shipped with Quarvel into a folder: two Paradox tables and two dBASE tables
// with keys, secondary indexes, validity checks of several types, and one table wide enough for two pages.
// Usage: quarvel-make-examples FOLDER

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "dbase_fixture_writer.h"
#include "file_bytes.h"
#include "paradox_writer.h"
#include "scratch_directory.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Paradox field type bytes.
constexpr std::uint8_t kAlpha = 0x01, kDate = 0x02, kShort = 0x03, kLong = 0x04, kMoney = 0x05, kNumber = 0x06,
                       kLogical = 0x09, kMemo = 0x0C, kGraphic = 0x10, kTime = 0x14, kTimestamp = 0x15, kAutoInc = 0x16,
                       kBcd = 0x17, kBytes = 0x18;

constexpr std::int64_t kMillisecondsPerDay = 86400000;

// Day 1 is 1 January of year 1; 1 January 1970 is day 719163.
std::int32_t DayNumber(int y, unsigned m, unsigned d) {
    using namespace std::chrono;
    const sys_days day{year{y} / month{m} / std::chrono::day{d}};
    return static_cast<std::int32_t>(day.time_since_epoch().count() + 719163);
}

std::int32_t Milliseconds(int h, int m, int s) {
    return ((h * 60 + m) * 60 + s) * 1000;
}

void CopyFamily(const testsupport::ScratchDirectory& scratch, const fs::path& target) {
    for (const auto& entry : fs::directory_iterator(scratch.Path())) {
        fs::copy_file(entry.path(), target / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
}

void WriteCustomer(const fs::path& target) {
    testsupport::PxTable table;
    table.fields = {
        {"Cust No", kAutoInc, 4},      {"Name", kAlpha, 30},        {"Street", kAlpha, 40},
        {"City", kAlpha, 25},          {"Country", kAlpha, 20},     {"Phone", kAlpha, 15},
        {"Customer Since", kDate, 4},  {"Credit Limit", kMoney, 8}, {"Discount", kNumber, 8},
        {"VIP", kLogical, 1},          {"Visits", kShort, 2},       {"Opens At", kTime, 4},
        {"Last Order", kTimestamp, 8}, {"Balance", kBcd, 2},        {"Notes", kMemo, 20},
        {"Logo", kGraphic, 10},        {"Badge", kBytes, 8},        {"Accounts", kLong, 4},
    };
    table.keyFields = 1;
    table.checks = {
        {1, true, {}, {}, {}, ""},
        {4, false, {}, {}, testsupport::EncodeAlpha("Switzerland", 20), ""},
        {6,
         false,
         testsupport::EncodeLong(DayNumber(1900, 3, 1)),
         testsupport::EncodeLong(DayNumber(2030, 12, 31)),
         {},
         ""},
        {7, false, testsupport::EncodeNumber(0), testsupport::EncodeNumber(50000), testsupport::EncodeNumber(1000), ""},
        {8, false, testsupport::EncodeNumber(0), testsupport::EncodeNumber(0.25), testsupport::EncodeNumber(0.05), ""},
        {9, false, {}, {}, testsupport::EncodeLogical(false), ""},
        {10, false, testsupport::EncodeShort(0), {}, testsupport::EncodeShort(0), ""},
        {11,
         false,
         testsupport::EncodeLong(Milliseconds(8, 0, 0)),
         testsupport::EncodeLong(Milliseconds(18, 30, 0)),
         {},
         ""},
        {12,
         false,
         {},
         {},
         testsupport::EncodeNumber(static_cast<double>(DayNumber(1999, 12, 31)) * kMillisecondsPerDay +
                                   Milliseconds(23, 59, 59)),
         ""},
        {13,
         false,
         testsupport::EncodeBcd(true, std::string(28, '0') + "1000", 2),
         testsupport::EncodeBcd(false, std::string(26, '0') + "250000", 2),
         {},
         ""},
        {17, false, testsupport::EncodeLong(1), testsupport::EncodeLong(99), testsupport::EncodeLong(1), ""},
    };
    table.indexes = {
        {{4}, "", true, 0, false},
        {{5, 4}, "ByCountryCity", true, 0x01, false},
        {{2}, "ByNameDesc", false, 0x10, true},
    };
    testsupport::ScratchDirectory scratch;
    testsupport::WriteParadoxTable(scratch, "CUSTOMER", table);
    CopyFamily(scratch, target);
}

void WriteOrders(const fs::path& target) {
    testsupport::PxTable table;
    table.fields = {{"Order No", kLong, 4}, {"Line No", kShort, 2}};
    const char* names[] = {
        "Product Code",   "Description",    "Quantity",     "Unit",       "Unit Price",  "Discount",     "Tax Rate",
        "Net Amount",     "Gross Amount",   "Currency",     "Ordered On", "Ship By",     "Shipped On",   "Carrier",
        "Tracking No",    "Warehouse",      "Bin",          "Picked By",  "Packed By",   "Weight Kg",    "Volume L",
        "Fragile",        "Gift Wrap",      "Gift Message", "Ship Name",  "Ship Street", "Ship City",    "Ship Zip",
        "Ship Country",   "Bill Name",      "Bill Street",  "Bill City",  "Bill Zip",    "Bill Country", "Sales Rep",
        "Commission",     "Channel",        "Campaign",     "Coupon",     "Invoice No",  "Invoiced On",  "Paid On",
        "Payment Method", "Reminder Level", "Status",       "Changed At"};
    const std::uint8_t types[] = {
        kAlpha, kAlpha, kShort, kAlpha, kMoney, kNumber, kNumber, kMoney,  kMoney,  kAlpha,    kDate,    kDate,
        kDate,  kAlpha, kAlpha, kAlpha, kAlpha, kAlpha,  kAlpha,  kNumber, kNumber, kLogical,  kLogical, kAlpha,
        kAlpha, kAlpha, kAlpha, kAlpha, kAlpha, kAlpha,  kAlpha,  kAlpha,  kAlpha,  kAlpha,    kAlpha,   kNumber,
        kAlpha, kAlpha, kAlpha, kLong,  kDate,  kDate,   kAlpha,  kShort,  kAlpha,  kTimestamp};
    static_assert(std::size(names) == std::size(types));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const std::uint8_t type = types[i];
        const std::uint8_t size = type == kAlpha                   ? 24
                                  : type == kShort                 ? 2
                                  : type == kLogical               ? 1
                                  : type == kLong || type == kDate ? 4
                                                                   : 8;
        table.fields.push_back({names[i], type, size});
    }
    table.keyFields = 2;
    table.checks = {
        {4, false, testsupport::EncodeShort(1), testsupport::EncodeShort(9999), testsupport::EncodeShort(1), ""},
        {5, false, {}, {}, testsupport::EncodeAlpha("pcs", 24), ""},
        {6, false, testsupport::EncodeNumber(0), {}, {}, ""},
        {8, false, testsupport::EncodeNumber(0), testsupport::EncodeNumber(0.27), testsupport::EncodeNumber(0.077), ""},
        {11, false, {}, {}, testsupport::EncodeAlpha("CHF", 24), ""},
        {12, false, testsupport::EncodeLong(DayNumber(1995, 1, 1)), {}, {}, ""},
        {23, false, {}, {}, testsupport::EncodeLogical(true), ""},
        {45, false, testsupport::EncodeShort(0), testsupport::EncodeShort(3), testsupport::EncodeShort(0), ""},
    };
    table.indexes = {{{3}, "", true, 0, false}, {{12, 1}, "ByOrderDate", true, 0, false}};
    testsupport::ScratchDirectory scratch;
    testsupport::WriteParadoxTable(scratch, "ORDERS", table);
    CopyFamily(scratch, target);
}

// Level-7 values are stored in the field's record form.
Bytes Text(const std::string& text, std::size_t width, bool rightJustified = false) {
    std::string padded = text;
    if (padded.size() < width) {
        const std::string fill(width - padded.size(), ' ');
        padded = rightJustified ? fill + padded : padded + fill;
    }
    return Bytes(padded.begin(), padded.end());
}

Bytes Level7Long(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value) ^ 0x80000000u;
    return {static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
            static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
}

void WriteProducts(const fs::path& target) {
    testsupport::DbfLayout layout;
    layout.version = 0x04;  // dBASE level 7, no memo
    layout.level7DriverName = "DBWINUS0";
    layout.productionIndex = true;
    layout.fields = {{"ID", '+', 4},        {"NAME", 'C', 40},  {"CATEGORY", 'C', 20}, {"PRICE", 'N', 10, 2},
                     {"STOCK", 'I', 4},     {"ACTIVE", 'L', 1}, {"ADDED", 'D', 8},     {"WEIGHT", 'F', 12, 3},
                     {"SUPPLIER", 'C', 30}, {"EAN", 'C', 13}};
    layout.properties = {
        {1, 2, 1, {}},
        {1, 3, 4, Text("General", 20)},
        {1, 4, 2, Text("0.00", 10, true)},
        {1, 4, 3, Text("99999.99", 10, true)},
        {1, 4, 4, Text("9.90", 10, true)},
        {1, 5, 2, Level7Long(0)},
        {1, 5, 4, Level7Long(10)},
        {1, 6, 4, Text("T", 1)},
        {1, 7, 2, Text("19900101", 8)},
        {1, 8, 3, Text("500.000", 12, true)},
    };
    testsupport::WriteFileBytes(target / "PRODUCTS.DBF", testsupport::BuildDbf(layout));
    testsupport::WriteFileBytes(target / "PRODUCTS.MDX",
                                testsupport::BuildMdx({{"ID", "ID", "", true, false},
                                                       {"NAME", "NAME", "", false, false},
                                                       {"CATNAME", "CATEGORY+NAME", "", false, false},
                                                       {"PRICEDESC", "PRICE", "ACTIVE", false, true}}));
}

void WriteContacts(const fs::path& target) {
    testsupport::DbfLayout layout;
    layout.version = 0x03;  // dBASE IV, no memo
    layout.languageDriverId = 0x57;
    layout.productionIndex = true;
    layout.fields = {{"CONTACT_ID", 'N', 8}, {"FIRSTNAME", 'C', 20}, {"LASTNAME", 'C', 30},
                     {"COMPANY", 'C', 40},   {"EMAIL", 'C', 50},     {"PHONE", 'C', 20},
                     {"BIRTHDAY", 'D', 8},   {"NEWSLETTER", 'L', 1}, {"SCORE", 'F', 8, 2}};
    testsupport::WriteFileBytes(target / "CONTACTS.DBF", testsupport::BuildDbf(layout));
    testsupport::WriteFileBytes(target / "CONTACTS.MDX",
                                testsupport::BuildMdx({{"CONTACT_ID", "CONTACT_ID", "", true, false},
                                                       {"FULLNAME", "UPPER(LASTNAME+FIRSTNAME)", "", false, false},
                                                       {"EMAIL", "EMAIL", "", false, false},
                                                       {"BIRTHDAY", "BIRTHDAY", "", false, true}}));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quarvel-make-examples FOLDER\n");
        return 2;
    }
    try {
        const fs::path target = argv[1];
        fs::create_directories(target);
        WriteCustomer(target);
        WriteOrders(target);
        WriteProducts(target);
        WriteContacts(target);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quarvel-make-examples: %s\n", error.what());
        return 1;
    }
    return 0;
}
