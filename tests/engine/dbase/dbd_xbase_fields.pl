#!/usr/bin/perl
# Lists the field descriptors of dBASE and FoxPro tables as DBD::XBase reads them, one line per field: file, type
# letter, width and decimals, separated by tabs. A table it cannot open gives one line: file, "unreadable". The
# native field tests compare our reader with it.
use strict;
use warnings;
use XBase;

binmode STDOUT;
for my $file (@ARGV) {
    # Only the header is compared: memo files may be missing beside some tables.
    my $table = XBase->new('name' => $file, 'ignorememo' => 1);
    if (!$table) {
        print "$file\tunreadable\n";
        next;
    }
    my @types = $table->field_types;
    my @widths = $table->field_lengths;
    my @decimals = $table->field_decimals;
    print join("\t", $file, $types[$_], $widths[$_], $decimals[$_]), "\n" for 0 .. $#types;
    $table->close;
}
