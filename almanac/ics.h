// The iCalendar form (RFC 5545): one all-day event per mark of a day (its
// holiday, solar term, 雑節 and Moon), and with --ics-daily one a day with
// its old-calendar date and rokuyō; UTF-8, CRLF line ends, lines folded at
// 75 octets.
#ifndef NANOKA_ICS_H
#define NANOKA_ICS_H

#include <cstddef>

#include "kinds.h"
#include "nanoka.hpp"
#include "sky_fields.h"
#include "text.h"

// Room for one content line, escaped and folded.
constexpr std::size_t ICS_LINE_SIZE = 512;

// Needs a NUL-terminated UTF-8 text and a buffer of ICS_LINE_SIZE. Writes
// it as a TEXT value: \ ; , escaped with a backslash, a newline as \n (cut
// to fit). Returns `buffer`.
const char *ics_text(const char *text, char buffer[ICS_LINE_SIZE]);

// Needs an unfolded content line and a buffer of ICS_LINE_SIZE. Writes it
// folded: CRLF and a space before the octet that would make a line longer
// than 75 octets, never inside a UTF-8 character, and a CRLF at its end
// (cut to fit). Returns `buffer`.
const char *ics_fold(const char *line, char buffer[ICS_LINE_SIZE]);

// Needs the Sun and the Moon asked for. Prints the calendar's opening: its
// version, product, scale and name, which names the place of the times
// where there are any ("nanoka 暦 地点 札幌 43.0667,141.3500").
void print_ics_start(const sky_request &request);

// Needs a record, the labels, the kinds of marks that make events (those with a
// category: the holidays, terms, 雑節 and phases, and the 選日 when asked
// for), whether a day's own event is wanted, whether the events of terms
// and phases are timed (--times: DTSTART at their minute in UTC), and the
// filter that found the day (null for none). Prints the events of its day, each under a UID that
// names what the event is, not the day it falls on (a term by its year, a
// phase by its lunation), so that an event whose computed date moves keeps
// its UID. A day found by a filter has the events of the marks it named; a
// day found by words that make no event (a rokuyō, a weekday, an old-
// calendar day) has its own event and its usual ones.
// Where the Sun or the Moon is asked for, the place (format_place) and the
// day's times on a line after it are a DESCRIPTION of each event (with
// --ics-daily, of the day's own alone).
void print_ics_day(const nanoka_day &r, const text_labels &text, mark_kinds events, bool daily, bool timed,
                   const nanoka_filter *filter, const sky_request &request, const nanoka_sky &sky);

// Prints the calendar's end.
void print_ics_end();

#endif
