#!/usr/bin/perl
# Prints the block size in bytes that DBD::XBase's XBase::Memo reads from a dBASE memo file (.DBT), given the
# version byte of its table in hex. The memo tests compare our reader with it.
use strict;
use warnings;
use XBase::Memo;

die "usage: $0 FILE.DBT TABLE-VERSION-HEX\n" unless @ARGV == 2;
my ($file, $version) = @ARGV;
my $memo = XBase::Memo->new($file, 'dbf_version' => hex $version) or die XBase::Memo->errstr;
print $memo->{'record_len'}, "\n";
