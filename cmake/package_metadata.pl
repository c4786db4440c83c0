# What the packages say about their release, and what CPack would take from
# whoever makes them. Two uses:
#
#   perl package_metadata.pl changelog CHANGELOG.md SOURCE MAINTAINER OUTPUT
#       Reads CHANGELOG.md, writes its releases as a Debian changelog of
#       package SOURCE to OUTPUT, newest first, and prints the newest
#       release as "VERSION DATE EPOCH": its date (YYYY-MM-DD) and 00:00 UTC
#       of that date in seconds since 1970, the packages' file times.
#   perl package_metadata.pl deb|zip FILE
#       Sets in place, in a package cpack made, what CPack takes from its
#       maker: in a .deb, the mode of each ar member (as the umask left the
#       file) to 0644; in a zip, the user and group in each entry's Unix
#       extra field to 0, as the files of a .deb have them. No checksum
#       covers these fields.
use strict;
use warnings;
use Time::Local qw(timegm);

my @weekday_names = qw(Sun Mon Tue Wed Thu Fri Sat);
my @month_names = qw(Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec);

# Needs a YYYY-MM-DD date: gives 00:00 UTC of it in seconds since 1970.
sub epoch_of {
    my ($date) = @_;
    my ($year, $month, $day) = $date =~ /^(\d{4})-(\d{2})-(\d{2})$/
        or die "CHANGELOG.md: \"$date\" is not a YYYY-MM-DD date\n";
    return timegm(0, 0, 0, $day, $month - 1, $year);
}

# Needs seconds since 1970: gives that instant as a Debian changelog dates
# it, in English whatever the locale, e.g. "Sun, 20 Dec 2026 00:00:00 +0000".
sub debian_date {
    my ($sec, $min, $hour, $day, $month, $year, $weekday) = gmtime($_[0]);
    return sprintf('%s, %02d %s %04d %02d:%02d:%02d +0000', $weekday_names[$weekday], $day,
                   $month_names[$month], $year + 1900, $hour, $min, $sec);
}

# Each "## VERSION (YYYY-MM-DD)" heading opens an entry; each "- " item of
# it, with the indented lines that go on from it, becomes a "  * " item.
sub changelog {
    my ($markdown, $source, $maintainer, $output) = @_;
    open(my $in, '<:raw', $markdown) or die "$markdown: $!\n";
    my @entries;
    my $in_item = 0;
    while (my $line = <$in>) {
        $line =~ s/\r?\n\z//;
        if ($line =~ /^## (\S+) \(([^)]*)\)$/) {
            push @entries, { version => $1, date => $2, items => '' };
            $in_item = 0;
        } elsif (@entries && $line =~ /^- (.+)$/) {
            $entries[-1]{items} .= "  * $1\n";
            $in_item = 1;
        } elsif ($in_item && $line =~ /^  +(\S.*)$/) {
            $entries[-1]{items} .= "    $1\n";
        } else {
            $in_item = 0;
        }
    }
    close($in);
    @entries or die "$markdown has no \"## VERSION (YYYY-MM-DD)\" heading\n";

    # A Debian changelog's dates grow from entry to entry: releases of one
    # day follow one another an hour apart, from 00:00 UTC for the oldest.
    my %older_that_day;
    for my $entry (reverse @entries) {
        my $hour = $older_that_day{$entry->{date}}++ // 0;
        $entry->{time} = epoch_of($entry->{date}) + $hour * 3600;
    }
    my $text = join("\n", map {
        "$source ($_->{version}) unstable; urgency=medium\n\n$_->{items}\n"
            . " -- $maintainer  " . debian_date($_->{time}) . "\n"
    } @entries);

    open(my $out, '>:raw', $output) or die "$output: $!\n";
    print {$out} $text or die "$output: $!\n";
    close($out) or die "$output: $!\n";
    my $newest = $entries[0];
    print "$newest->{version} $newest->{date} ", epoch_of($newest->{date}), "\n";
}

# Sets the fields described at the top in a .deb or a zip, in place.
sub fix_package {
    my ($kind, $file) = @_;
    open(my $fh, '+<:raw', $file) or die "$file: $!\n";
    my $bytes = do { local $/; <$fh> };
    if ($kind eq 'deb') {
        # "!<arch>\n", then members, each a 60-byte header and its data padded
        # to an even length; the header's mode is 8 characters at offset 40,
        # its size 10 at offset 48.
        substr($bytes, 0, 8) eq "!<arch>\n" or die "$file: not an ar archive\n";
        my $at = 8;
        while ($at < length $bytes) {
            my ($size) = substr($bytes, $at + 48, 10) =~ /^(\d+) *$/
                or die "$file: no member size at byte $at\n";
            substr($bytes, $at + 40, 8) = sprintf('%-8s', '100644');
            $at += 60 + $size + $size % 2;
        }
    } else {
        # "ux", 11 bytes of data: version 1, a 4-byte user and a 4-byte group.
        $bytes =~ s/ux\x0b\x00\x01\x04.{4}\x04.{4}/ux\x0b\x00\x01\x04\0\0\0\0\x04\0\0\0\0/gs;
    }
    seek($fh, 0, 0) or die "$file: $!\n";
    print {$fh} $bytes or die "$file: $!\n";
    close($fh) or die "$file: $!\n";
}

my $kind = shift @ARGV // '';
if ($kind eq 'changelog' && @ARGV == 4) {
    changelog(@ARGV);
} elsif (($kind eq 'deb' || $kind eq 'zip') && @ARGV == 1) {
    fix_package($kind, @ARGV);
} else {
    die "usage: package_metadata.pl changelog CHANGELOG.md SOURCE MAINTAINER OUTPUT\n"
        . "       package_metadata.pl deb|zip FILE\n";
}
