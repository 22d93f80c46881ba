#!/usr/bin/perl
# Lists the tags of a FoxPro compound index (.CDX) as DBD::XBase's XBase::cdx reads them, one line per tag:
# name, key expression and FOR expression, separated by tabs. The CDX tests compare our reader with it.
use strict;
use warnings;
use XBase::Index;

die "usage: $0 FILE.CDX\n" unless @ARGV == 1;
my $file = $ARGV[0];
# The key type only matters for reading keys, which this listing does not do.
my $index = XBase::Index->new($file, 'type' => 'C') or die XBase::Index->errstr;
binmode STDOUT;
for my $tag (@{$index->{'tags'}}) {
    my $tagIndex = XBase::Index->new($file, 'tag' => $tag, 'type' => 'C') or die XBase::Index->errstr;
    print join("\t", $tag, $tagIndex->{'key_string'}, $tagIndex->{'for_string'} // ''), "\n";
}
