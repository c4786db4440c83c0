# What the packages say about their release, and what CPack would take from
# whoever makes them. Two uses:
#
#   perl package_metadata.pl changelog CHANGELOG.md SOURCE MAINTAINER OUTPUT
#       Reads CHANGELOG.md, writes its releases as a Debian changelog of
#       package SOURCE to OUTPUT, newest first, and prints the newest
#       release as "VERSION DATE EPOCH": its date (YYYY-MM-DD) and 00:00 UTC
#       of that date in seconds since 1970, the packages' file times.
#   perl package_metadata.pl deb|zip FILE [--field=NAME: VALUE]... [--ldconfig-trigger]
#       Sets in place, in a package cpack made, what CPack takes from its
#       maker: in a .deb, the mode of each ar member (as the umask left the
#       file) to 0644; in a zip, the user and group in each entry's Unix
#       extra field to 0, as the files of a .deb have them. No checksum
#       covers these fields. For a .deb, also what CPack cannot write in
#       the control archive: each --field added to the control file (where
#       CPack's order of fields puts it), and for --ldconfig-trigger, the
#       postinst and postrm CPack writes, which call ldconfig, left out
#       where the archive holds the trigger that has dpkg run it.
use strict;
use warnings;
use Time::Local qw(timegm);
use IO::Compress::Gzip qw(gzip $GzipError);
use IO::Uncompress::Gunzip qw(gunzip $GunzipError);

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

# The maintainer scripts CPack writes for a package with a shared library
# in the loader's directories.
my %cpack_ldconfig_script = (
    './postinst' => "#!/bin/sh\n\nset -e\n\nif [ \"\$1\" = \"configure\" ]; then\n\tldconfig\nfi\n",
    './postrm' => "#!/bin/sh\n\nset -e\n\nif [ \"\$1\" = \"remove\" ]; then\n\tldconfig\nfi\n",
);

# Needs a tar archive's bytes (512-byte headers, each file's data padded to
# 512 bytes). Returns its entries, each { header, data }, up to its end.
sub tar_entries {
    my ($tar, $file) = @_;
    my @entries;
    for (my $at = 0; $at + 512 <= length $tar;) {
        my $header = substr($tar, $at, 512);
        last if $header =~ /^\0+$/;
        my $type = substr($header, 156, 1);
        $type =~ /^[05\0]$/ or die "$file: control archive entry of type '$type' at byte $at\n";
        my ($size) = substr($header, 124, 12) =~ /^ *([0-7]+)[ \0]*$/ or die "$file: no tar size at byte $at\n";
        $size = oct $size;
        push @entries, { header => $header, data => substr($tar, $at + 512, $size) };
        $at += 512 + 512 * int(($size + 511) / 512);
    }
    return @entries;
}

# Needs an entry. Returns its header and data, as tar writes them, for the
# data it holds now: its size, then its checksum (with the checksum's own
# field as spaces) written anew.
sub tar_entry_bytes {
    my ($entry) = @_;
    my $header = $entry->{header};
    my $size = length $entry->{data};
    substr($header, 124, 12) = sprintf('%011o', $size) . "\0";
    substr($header, 148, 8) = ' ' x 8;
    substr($header, 148, 8) = sprintf('%06o', unpack('%32C*', $header)) . "\0 ";
    return $header . $entry->{data} . ("\0" x ((512 - $size % 512) % 512));
}

# Needs a control file and a field "Name: value". Returns the file with the
# field among the others, before the first whose name sorts after its own
# (CPack writes them sorted).
sub add_field {
    my ($control, $field) = @_;
    my ($name) = $field =~ /^([A-Za-z0-9-]+): \S/ or die "not a field: '$field'\n";
    $control =~ /^\Q$name\E:/m and die "the control file has a field $name already\n";
    my @lines = split /(?<=\n)/, $control;
    for my $i (0 .. $#lines) {
        my ($other) = $lines[$i] =~ /^([A-Za-z0-9-]+):/ or next;
        if ($other gt $name) {
            splice(@lines, $i, 0, "$field\n");
            return join('', @lines);
        }
    }
    return $control . "$field\n";
}

# Needs a .deb's bytes, the fields to add and whether the ldconfig trigger
# stands for CPack's scripts. Returns the .deb with its control archive so
# changed.
sub change_control {
    my ($bytes, $file, $fields, $ldconfig_trigger) = @_;
    my $at = 8;
    while ($at < length $bytes) {
        my $name = substr($bytes, $at, 16);
        my ($size) = substr($bytes, $at + 48, 10) =~ /^(\d+) *$/ or die "$file: no member size at byte $at\n";
        if ($name =~ m{^control\.tar\.gz/? *$}) {
            my $tar;
            my $member = substr($bytes, $at + 60, $size);
            gunzip(\$member => \$tar) or die "$file: control.tar.gz: $GunzipError\n";
            my @entries = tar_entries($tar, $file);
            my %by_name = map { (unpack('Z100', $_->{header}) => $_) } @entries;
            my $control = $by_name{'./control'} or die "$file: no ./control in control.tar.gz\n";
            $control->{data} = add_field($control->{data}, $_) for @$fields;
            if ($ldconfig_trigger) {
                my $triggers = $by_name{'./triggers'};
                $triggers && $triggers->{data} =~ /^activate-noawait ldconfig$/m
                    or die "$file: no ldconfig trigger in control.tar.gz\n";
                for my $script (sort keys %cpack_ldconfig_script) {
                    my $entry = $by_name{$script} or die "$file: no $script in control.tar.gz\n";
                    $entry->{data} eq $cpack_ldconfig_script{$script}
                        or die "$file: $script is not CPack's ldconfig call, to be left out\n";
                }
                @entries = grep { !exists $cpack_ldconfig_script{unpack('Z100', $_->{header})} } @entries;
            }
            # Two zero blocks end the archive, padded, as tar does, to
            # records of 20 blocks.
            my $new = join('', map { tar_entry_bytes($_) } @entries) . ("\0" x 1024);
            $new .= "\0" x ((10240 - length($new) % 10240) % 10240);
            my $gz;
            gzip(\$new => \$gz, Minimal => 1, -Level => 9) or die "$file: $GzipError\n";
            my $header = substr($bytes, $at, 60);
            substr($header, 48, 10) = sprintf('%-10d', length $gz);
            my $padding = length($gz) % 2 ? "\n" : '';
            substr($bytes, $at, 60 + $size + $size % 2) = $header . $gz . $padding;
            return $bytes;
        }
        $at += 60 + $size + $size % 2;
    }
    die "$file: no control.tar.gz member\n";
}

# Sets the fields described at the top in a .deb or a zip, in place.
sub fix_package {
    my ($kind, $file, @changes) = @_;
    my @fields = map { /^--field=(.+)$/ ? $1 : () } @changes;
    my $ldconfig_trigger = grep { $_ eq '--ldconfig-trigger' } @changes;
    @fields + $ldconfig_trigger == @changes or die "package_metadata.pl: unknown change among @changes\n";
    $kind eq 'deb' || !@changes or die "package_metadata.pl: no change but to a .deb's control\n";
    open(my $fh, '+<:raw', $file) or die "$file: $!\n";
    my $bytes = do { local $/; <$fh> };
    if ($kind eq 'deb') {
        # "!<arch>\n", then members, each a 60-byte header and its data padded
        # to an even length; the header's mode is 8 characters at offset 40,
        # its size 10 at offset 48.
        substr($bytes, 0, 8) eq "!<arch>\n" or die "$file: not an ar archive\n";
        $bytes = change_control($bytes, $file, \@fields, $ldconfig_trigger) if @changes;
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
    truncate($fh, 0) or die "$file: $!\n";
    print {$fh} $bytes or die "$file: $!\n";
    close($fh) or die "$file: $!\n";
}

my $kind = shift @ARGV // '';
if ($kind eq 'changelog' && @ARGV == 4) {
    changelog(@ARGV);
} elsif (($kind eq 'deb' || $kind eq 'zip') && @ARGV >= 1) {
    fix_package($kind, @ARGV);
} else {
    die "usage: package_metadata.pl changelog CHANGELOG.md SOURCE MAINTAINER OUTPUT\n"
        . "       package_metadata.pl deb|zip FILE [--field=NAME: VALUE]... [--ldconfig-trigger]\n";
}
