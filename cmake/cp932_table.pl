#!/usr/bin/perl
# Writes the table of the almanac edition's encoder (almanac/encoder.cpp):
# every character of the string literals of the given UTF-8 sources, with
# its bytes in code page 932 (Perl's Encode), as an open-addressing table
# keyed by the character's UTF-8 bytes, and the same pairs by their code
# page 932 bytes for reading arguments back. A character code page 932
# lacks fails the build, but for the substitutions below.
#
#   perl cp932_table.pl OUTPUT INPUT...
#
# The output is written through a temporary file beside it and renamed, so
# that a failed run leaves no half-written source behind.
use strict;
use warnings;
use Encode qw(decode encode FB_CROAK LEAVE_SRC);

# Characters code page 932 does not have, and what is written for each: the
# 二十八宿 氐 (U+6C10) by its reading; MINUS SIGN (U+2212) as FULLWIDTH
# HYPHEN-MINUS (U+FF0D), the Unicode name code page 932 gives to JIS X 0208's
# minus sign (row 1, cell 61), 0x817C, which a Shift_JIS input writes for it;
# and three characters of the 七十二候, 睍 (U+774D, 黄鶯睍睆), 雊 (U+96CA, 雉始雊)
# and 鱖 (U+9C56, 鱖魚群), by the geta mark 〓 (U+3013), the typesetter's sign
# of a character the fount lacks, which is never read back as any of them.
my %SUBSTITUTES = ("\x{6C10}" => "\x{3066}\x{3044}",  # 氐 -> てい
                   "\x{2212}" => "\x{FF0D}",           # − -> －
                   "\x{774D}" => "\x{3013}",           # 睍 -> 〓
                   "\x{96CA}" => "\x{3013}",           # 雊 -> 〓
                   "\x{9C56}" => "\x{3013}");          # 鱖 -> 〓

# The slots of the table (almanac/encoder_table.h's CP932_SLOT_COUNT): at
# most half of them used, so that a look-up probes a slot or two.
my $SLOTS = 2048;
my $SHIFT = 21; # 32 - log2($SLOTS)

die "usage: $0 OUTPUT INPUT...\n" unless @ARGV >= 2;
my ($output, @inputs) = @ARGV;

my %characters;
for my $input (@inputs) {
    open my $in, '<:raw', $input or die "$0: $input: $!\n";
    my $source = do { local $/; <$in> };
    close $in;
    my $text = eval { decode('UTF-8', $source, FB_CROAK | LEAVE_SRC) };
    die "$0: $input is not UTF-8\n" unless defined $text;
    # The string literals alone: comments may name what is never written.
    my $line = 1;
    while ($text =~ /\G(\/\/[^\n]*|\/\*.*?\*\/|"((?:\\.|[^"\\\n])*)"|'(?:\\.|[^'\\\n])*'|\w+|\s+|.)/gs) {
        my ($token, $body) = ($1, $2);
        if (defined $body) {
            for my $char (grep { ord($_) >= 0x80 } split //, $body) {
                $characters{$char} //= "$input:$line";
            }
        }
        $line += ($token =~ tr/\n//);
    }
}

# Needs a character. Returns its UTF-8 bytes as one number, the key.
sub key_of {
    my ($char) = @_;
    my $key = 0;
    $key = $key * 256 + ord($_) for split //, encode('UTF-8', $char);
    return $key;
}

# Needs a key below 2**24. Returns its first slot: the top bits of
# key * 2654435761 modulo 2**32 (Knuth's multiplicative hash), computed in
# halves so that no product passes the 53 bits a double holds exactly.
sub slot_of {
    my ($key) = @_;
    my ($high, $low) = (2654435761 >> 16, 2654435761 & 0xFFFF);
    my $product = ($key * $low + (($key * $high) % 65536) * 65536) % 4294967296;
    return $product >> $SHIFT;
}

my @slots = (undef) x $SLOTS;
my %by_bytes;
my @readings;
my $longest = 0;
for my $char (sort { ord($a) <=> ord($b) } keys %characters) {
    my $written = $SUBSTITUTES{$char} // $char;
    my $bytes = eval { encode('cp932', $written, FB_CROAK | LEAVE_SRC) };
    die sprintf("%s: U+%04X has no code in code page 932 and no substitute\n", $characters{$char}, ord($char))
        unless defined $bytes;
    die sprintf("%s: U+%04X lies past the Basic Multilingual Plane\n", $characters{$char}, ord($char))
        if ord($char) > 0xFFFF;
    my $key = key_of($char);
    my $slot = slot_of($key);
    my $probes = 1;
    until (!defined $slots[$slot]) {
        $slot = ($slot + 1) % $SLOTS;
        ++$probes;
    }
    $longest = $probes if $probes > $longest;
    if (length($bytes) > 2) {
        # Written as more than one character: a reading of its own.
        push @readings, [$char, $written];
        $slots[$slot] = [$key, 0, length($bytes), $bytes];
        next;
    }
    my $code = 0;
    $code = $code * 256 + ord($_) for split //, $bytes;
    $slots[$slot] = [$key, $code, length($bytes), $bytes];
    # A code page 932 code read back is the character it was made from,
    # not a substitute for another.
    $by_bytes{$code} = $key unless exists $SUBSTITUTES{$char};
}
my $count = keys %characters;
die "$0: $count characters fill more than half of the $SLOTS slots\n" if 2 * $count > $SLOTS;

# Needs bytes. Returns them as a C literal of escapes.
sub literal {
    my ($bytes) = @_;
    return '"' . join('', map { sprintf '\\x%02X', ord } split //, $bytes) . '"';
}

my $temporary = "$output.tmp";
open my $out, '>:raw', $temporary or die "$0: $temporary: $!\n";
my @names = map { s{.*/}{}r } @inputs;
print $out "// Made by cmake/cp932_table.pl from the string literals of @names:\n";
print $out "// change those files, not this one. $count characters; a look-up probes\n";
print $out "// at most $longest slots.\n";
print $out "#include \"encoder_table.h\"\n\n";
print $out "// By slot: a character's UTF-8 bytes as a number, and its code in code\n";
print $out "// page 932 (its one byte, or two), with its length; 0 for one written\n";
print $out "// by a reading (CP932_READINGS). A key of 0 is an empty slot.\n";
print $out "const cp932_slot CP932_SLOTS[CP932_SLOT_COUNT] = {\n";
for my $s (@slots) {
    if (defined $s) {
        printf $out "    {0x%06X, 0x%04X, %d},\n", $s->[0], $s->[1], $s->[2];
    } else {
        print $out "    {0, 0, 0},\n";
    }
}
print $out "};\n\n";
print $out "// By code page 932 code, in order: the character's UTF-8 bytes.\n";
print $out "const cp932_pair CP932_PAIRS[] = {\n";
printf $out "    {0x%04X, 0x%06X},\n", $_, $by_bytes{$_} for sort { $a <=> $b } keys %by_bytes;
print $out "};\n";
printf $out "const int CP932_PAIR_COUNT = %d;\n\n", scalar(keys %by_bytes);
print $out "// The characters written as others, by their UTF-8 bytes: what is\n";
print $out "// written, and the character read back from it.\n";
print $out "const cp932_reading CP932_READINGS[CP932_READING_COUNT] = {\n";
printf $out "    {%s, %s},\n", literal(encode('UTF-8', $_->[1])), literal(encode('UTF-8', $_->[0])) for @readings;
print $out "};\n";
close $out or die "$0: $temporary: $!\n";
die "$0: " . scalar(@readings) . " readings, not the 1 of encoder_table.h\n" unless @readings == 1;
rename $temporary, $output or die "$0: $output: $!\n";
