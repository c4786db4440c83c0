/* nanoka._nanoka: the library's face (nanoka.h) as Python's values.
 *
 * A day's record is a struct sequence, an immutable tuple whose fields are
 * the CSV's columns (with _fields, as a named tuple has, so that a list of
 * records goes into pandas.DataFrame with its columns named); the names are
 * made into str once, at import, a tuple a kind; dates are datetime.date
 * through the datetime C API. Every reader's fault is nanoka.Error, a
 * ValueError carrying the command's message; a value of the wrong type is
 * a TypeError. */
#define PY_SSIZE_T_CLEAN
#include <Python.h>
#include <datetime.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "nanoka.h"

/* Room for a message: the library quotes at most a kilobyte of the text. */
#define MESSAGE_SIZE 4096
/* A search looks this many days with the GIL held before it lets other
 * threads run while it looks further: a word true of many days finds its
 * next one within them, at no cost of switching threads. */
#define DAYS_BEFORE_RELEASE 512
#define MINUTES_PER_DAY 1440
#define MINUTES_PER_HOUR 60
/* JST, UTC+9, the zone of the library's times. */
#define JST_SECONDS (9 * 3600)
/* The fields of a record before the kinds': date, weekday, old_month,
 * old_day, leap, rokuyo. */
#define DATE_FIELDS 6
/* The fields of 1.6.0 that are no kind's: gov_closed, bank_closed, the hour of
 * the day's events (term_time, moon_time), after 1.5.0's kinds, and
 * holiday_status, the last. */
#define AFTER_KIND_FIELDS 5
#define SKY_FIELDS 18 /* 1.5.0's 7, the twilight's 8, the directions' 3 */

/* Needs a kind's column. Returns its field in a record: the four fields of
 * 1.6.0 that are no kind's come after 1.5.0's kinds, as in the CSV. */
static int kind_field(int column)
{
    return DATE_FIELDS + column + (column >= NANOKA_KIND_COLUMNS_1_5 ? AFTER_KIND_FIELDS - 1 : 0);
}
#define PLACE_FIELDS 4

/* What the module makes at import and keeps: its types, the names as
 * str, the zone. The library itself keeps nothing. */
static PyTypeObject *day_type;
static PyTypeObject *sky_type;
static PyTypeObject *place_type;
static PyObject *error_type;
static PyObject *jst;
static PyObject *weekday_names;               /* tuple of 7 str, 日 first */
static PyObject *rokuyo_names;                /* tuple of 6 str, 大安 first */
static PyObject *holiday_statuses;            /* "law", "gazetted", "computed" */
static PyObject *kind_names[NANOKA_MAX_KINDS]; /* by kind, a tuple of str by index */
static int kind_count;
static int column_kind[NANOKA_MAX_KINDS]; /* the kind of each column after the date's */
static int kind_several[NANOKA_MAX_KINDS];
static nanoka_filter every_day; /* no words: keeps every day; read-only once made */

/* ---- Values in ------------------------------------------------------------ */

/* Needs an object and what the caller calls it. Sets the date of a
 * datetime.date (or of a datetime, as written); else raises TypeError and
 * returns 0. */
static int date_in(PyObject *obj, const char *what, nanoka_date *out)
{
    if (!PyDate_Check(obj)) {
        PyErr_Format(PyExc_TypeError, "%s must be a datetime.date, not %.100s", what, Py_TYPE(obj)->tp_name);
        return 0;
    }
    out->year = PyDateTime_GET_YEAR(obj);
    out->month = PyDateTime_GET_MONTH(obj);
    out->day = PyDateTime_GET_DAY(obj);
    return 1;
}

/* A text as the library reads it: UTF-8, ended by a NUL. */
typedef struct {
    const char *bytes;
    Py_ssize_t length;
    PyObject *owner; /* the bytes object made for a text with surrogates, or null */
} text_in;

/* Needs an object and what the caller calls it. Sets its UTF-8; a lone
 * surrogate, as os.fsdecode makes of a byte that is not UTF-8, is that
 * byte again (surrogateescape), any other one its three bytes: a message
 * shows them as \xHH. Raises TypeError and returns 0 for a non-str. */
static int text_of(PyObject *obj, const char *what, text_in *out)
{
    out->owner = NULL;
    if (!PyUnicode_Check(obj)) {
        PyErr_Format(PyExc_TypeError, "%s must be a str, not %.100s", what, Py_TYPE(obj)->tp_name);
        return 0;
    }
    out->bytes = PyUnicode_AsUTF8AndSize(obj, &out->length);
    if (out->bytes != NULL)
        return 1;
    if (!PyErr_ExceptionMatches(PyExc_UnicodeEncodeError))
        return 0;
    PyErr_Clear();
    out->owner = PyUnicode_AsEncodedString(obj, "utf-8", "surrogateescape");
    if (out->owner == NULL) {
        if (!PyErr_ExceptionMatches(PyExc_UnicodeEncodeError))
            return 0;
        PyErr_Clear();
        out->owner = PyUnicode_AsEncodedString(obj, "utf-8", "surrogatepass");
        if (out->owner == NULL)
            return 0;
    }
    out->bytes = PyBytes_AS_STRING(out->owner);
    out->length = PyBytes_GET_SIZE(out->owner);
    return 1;
}

static void text_done(text_in *text)
{
    Py_CLEAR(text->owner);
}

/* Needs a text. True when it holds a NUL before its end, which the library,
 * reading C strings, would take for the end. */
static int holds_nul(const text_in *text)
{
    return memchr(text->bytes, '\0', (size_t)text->length) != NULL;
}

/* ---- Faults ---------------------------------------------------------------- */

static nanoka_fault fault_start(void)
{
    nanoka_fault fault;
    memset(&fault, 0, sizeof fault);
    fault.size = sizeof fault;
    fault.takes = -1;
    fault.era = -1;
    return fault;
}

/* Needs a fault a reader set. Raises nanoka.Error: its message in English,
 * with the status's name, the message in Japanese and the names suggested
 * as attributes. Returns null. */
static PyObject *raise_fault(const nanoka_fault *fault)
{
    char english[MESSAGE_SIZE];
    char japanese[MESSAGE_SIZE];
    if (nanoka_fault_message(fault, NANOKA_ENGLISH, NULL, english, sizeof english) == NANOKA_ERROR_ARGUMENT)
        snprintf(english, sizeof english, "%s", nanoka_status_message(fault->status, NANOKA_ENGLISH));
    if (nanoka_fault_message(fault, NANOKA_JAPANESE, NULL, japanese, sizeof japanese) == NANOKA_ERROR_ARGUMENT)
        snprintf(japanese, sizeof japanese, "%s", nanoka_status_message(fault->status, NANOKA_JAPANESE));
    /* A text at fault that is not UTF-8 (a lone surrogate's bytes) shows its bytes as \xhh. */
    PyObject *en = PyUnicode_DecodeUTF8(english, (Py_ssize_t)strlen(english), "backslashreplace");
    PyObject *exc = en != NULL ? PyObject_CallOneArg(error_type, en) : NULL;
    Py_XDECREF(en);
    if (exc == NULL)
        return NULL;
    PyObject *suggestions = PyTuple_New(fault->suggestion_count);
    int ok = suggestions != NULL;
    for (int i = 0; ok && i < fault->suggestion_count; ++i) {
        PyObject *name = PyUnicode_FromString(fault->suggestions[i]);
        ok = name != NULL;
        if (ok)
            PyTuple_SET_ITEM(suggestions, i, name);
    }
    PyObject *status = ok ? PyUnicode_FromString(nanoka_status_name(fault->status)) : NULL;
    PyObject *ja = status != NULL ? PyUnicode_DecodeUTF8(japanese, (Py_ssize_t)strlen(japanese), "backslashreplace")
                                  : NULL;
    if (ja != NULL && PyObject_SetAttrString(exc, "status", status) == 0 &&
        PyObject_SetAttrString(exc, "message_ja", ja) == 0 &&
        PyObject_SetAttrString(exc, "suggestions", suggestions) == 0)
        PyErr_SetObject(error_type, exc);
    Py_XDECREF(ja);
    Py_XDECREF(status);
    Py_XDECREF(suggestions);
    Py_DECREF(exc);
    return NULL;
}

/* Needs a status and the text at fault. Raises nanoka.Error for a fault
 * the module finds itself (a NUL in a text, a point off the Earth). */
static PyObject *raise_status(nanoka_status status, const char *text, size_t length, int takes)
{
    nanoka_fault fault = fault_start();
    fault.status = status;
    fault.text = text;
    fault.length = length;
    fault.takes = takes;
    return raise_fault(&fault);
}

/* ---- Values out ------------------------------------------------------------- */

static PyObject *new_ref(PyObject *obj)
{
    Py_INCREF(obj);
    return obj;
}

/* Needs a tuple of names and an index. Returns the name, a new reference,
 * or None for an index outside it. */
static PyObject *name_at(PyObject *names, int index)
{
    if (index < 0 || index >= PyTuple_GET_SIZE(names))
        Py_RETURN_NONE;
    return new_ref(PyTuple_GET_ITEM(names, index));
}

static PyObject *time_of(nanoka_date date, int minutes);

/* Needs a record the library filled. Returns it as a nanoka.Day: the
 * fields of the CSV's columns, the hour of the day's events last, each an
 * aware datetime in JST rounded to the minute as the CSV's HH:MM (its
 * 24:00, an instant from 23:59:30 on, is 00:00 of the next day). */
static PyObject *day_of_record(const nanoka_day *d)
{
    PyObject *r = PyStructSequence_New(day_type);
    if (r == NULL)
        return NULL;
    PyObject *date = PyDate_FromDate(d->date.year, d->date.month, d->date.day);
    if (date == NULL) {
        Py_DECREF(r);
        return NULL;
    }
    PyStructSequence_SET_ITEM(r, 0, date);
    PyStructSequence_SET_ITEM(r, 1, name_at(weekday_names, d->weekday));
    if (d->old_month != 0) {
        PyObject *month = PyLong_FromLong(d->old_month);
        PyObject *day = PyLong_FromLong(d->old_day);
        if (month == NULL || day == NULL) {
            Py_XDECREF(month);
            Py_XDECREF(day);
            Py_DECREF(r);
            return NULL;
        }
        PyStructSequence_SET_ITEM(r, 2, month);
        PyStructSequence_SET_ITEM(r, 3, day);
        PyStructSequence_SET_ITEM(r, 4, PyBool_FromLong(d->old_leap));
    } else {
        PyStructSequence_SET_ITEM(r, 2, new_ref(Py_None));
        PyStructSequence_SET_ITEM(r, 3, new_ref(Py_None));
        PyStructSequence_SET_ITEM(r, 4, new_ref(Py_None));
    }
    PyStructSequence_SET_ITEM(r, 5, name_at(rokuyo_names, d->rokuyo));
    for (int c = 0; c < kind_count; ++c) {
        const int kind = column_kind[c];
        PyObject *names = kind_names[kind];
        const nanoka_mark *marks = d->marks + d->kind_first[kind];
        const int count = (d->kinds & NANOKA_KIND_BIT(kind)) != 0 ? d->kind_marks[kind] : 0;
        PyObject *value;
        if (kind_several[kind]) {
            value = PyTuple_New(count);
            if (value == NULL) {
                Py_DECREF(r);
                return NULL;
            }
            for (int i = 0; i < count; ++i)
                PyTuple_SET_ITEM(value, i, name_at(names, marks[i].index));
        } else {
            value = count > 0 ? name_at(names, marks[0].index) : new_ref(Py_None);
        }
        PyStructSequence_SET_ITEM(r, kind_field(c), value);
    }
    /* The working days (None outside 1989-01-01 .. 2100-12-31), the hour
     * of the day's events and what fixes the holiday's date. */
    const int after = DATE_FIELDS + NANOKA_KIND_COLUMNS_1_5;
    PyStructSequence_SET_ITEM(r, after, d->gov_closed < 0 ? new_ref(Py_None) : PyBool_FromLong(d->gov_closed));
    PyStructSequence_SET_ITEM(r, after + 1, d->bank_closed < 0 ? new_ref(Py_None) : PyBool_FromLong(d->bank_closed));
    const int times[2] = {d->term_time, d->moon_time};
    for (int t = 0; t < 2; ++t) {
        PyObject *value = time_of(d->date, times[t]);
        if (value == NULL) {
            Py_DECREF(r);
            return NULL;
        }
        PyStructSequence_SET_ITEM(r, after + 2 + t, value);
    }
    PyStructSequence_SET_ITEM(r, DATE_FIELDS + kind_count + AFTER_KIND_FIELDS - 1,
                              d->holiday_status > 0 && d->holiday_status <= NANOKA_HOLIDAY_COMPUTED
                                  ? new_ref(PyTuple_GET_ITEM(holiday_statuses, d->holiday_status - 1))
                                  : new_ref(Py_None));
    return r;
}

/* Needs a date and minutes after its 00:00 JST, or NANOKA_NO_TIME. Returns
 * that instant as an aware datetime in JST, or None. */
static PyObject *time_of(nanoka_date date, int minutes)
{
    if (minutes == NANOKA_NO_TIME)
        Py_RETURN_NONE;
    if (minutes < 0 || minutes >= MINUTES_PER_DAY) {
        /* Not what the library gives; were it so, the day it falls on. */
        long long shift = minutes / MINUTES_PER_DAY - (minutes % MINUTES_PER_DAY < 0 ? 1 : 0);
        date = nanoka_date_of_day_number(nanoka_day_number(date) + shift);
        minutes -= (int)(shift * MINUTES_PER_DAY);
        if (date.year < 1 || date.year > 9999)
            Py_RETURN_NONE;
    }
    return PyDateTimeAPI->DateTime_FromDateAndTime(date.year, date.month, date.day, minutes / MINUTES_PER_HOUR,
                                                   minutes % MINUTES_PER_HOUR, 0, 0, jst,
                                                   PyDateTimeAPI->DateTimeType);
}

/* Needs a seat's number, or -1 and a point. Returns the nanoka.Place. */
static PyObject *place_of(int seat, nanoka_place point)
{
    PyObject *name = NULL;
    PyObject *prefecture = NULL;
    if (seat >= 0) {
        nanoka_seat s;
        memset(&s, 0, sizeof s);
        s.size = sizeof s;
        if (nanoka_seat_of(seat, &s) != NANOKA_OK) {
            PyErr_SetString(PyExc_SystemError, "nanoka: the library knows no such seat");
            return NULL;
        }
        name = PyUnicode_FromString(s.city);
        prefecture = name != NULL ? PyUnicode_FromString(s.prefecture) : NULL;
        point = s.place;
    } else {
        name = new_ref(Py_None);
        prefecture = new_ref(Py_None);
    }
    PyObject *latitude = prefecture != NULL ? PyFloat_FromDouble(point.latitude) : NULL;
    PyObject *longitude = latitude != NULL ? PyFloat_FromDouble(point.longitude) : NULL;
    PyObject *r = longitude != NULL ? PyStructSequence_New(place_type) : NULL;
    if (r == NULL) {
        Py_XDECREF(name);
        Py_XDECREF(prefecture);
        Py_XDECREF(latitude);
        Py_XDECREF(longitude);
        return NULL;
    }
    PyStructSequence_SET_ITEM(r, 0, name);
    PyStructSequence_SET_ITEM(r, 1, prefecture);
    PyStructSequence_SET_ITEM(r, 2, latitude);
    PyStructSequence_SET_ITEM(r, 3, longitude);
    return r;
}

/* ---- The functions ---------------------------------------------------------- */

PyDoc_STRVAR(day_doc,
             "day($module, date, /)\n--\n\n"
             "The record of a day: a nanoka.Day, whose fields are the CSV's columns.\n\n"
             "date is a datetime.date (a datetime's date as written). Outside the old\n"
             "calendar's years (1873-2100) old_month, old_day, leap, rokuyo and choku\n"
             "are None.");

static PyObject *py_day(PyObject *module, PyObject *arg)
{
    (void)module;
    nanoka_date date;
    if (!date_in(arg, "day() argument", &date))
        return NULL;
    nanoka_day d;
    d.size = sizeof d;
    if (nanoka_day_of(date, &d) != NANOKA_OK) {
        PyErr_SetString(PyExc_ValueError, "not a date the library reads");
        return NULL;
    }
    return day_of_record(&d);
}

/* ---- The iterator over days, for days() and find() ----------------------- */

typedef struct {
    PyObject_HEAD
    const nanoka_filter *filter; /* every_day, or own */
    nanoka_filter *own;          /* find()'s, or null */
    nanoka_date from;            /* the next day to look at */
    nanoka_date last;
    int done;
    int running; /* a thread is in next() with the GIL released */
    nanoka_day record;
} day_iterator;

static PyTypeObject day_iterator_type;

/* Needs the first and the last date, and a filter (every_day or one made
 * for the iterator, which it then owns). Returns a new iterator. */
static PyObject *day_iterator_new(nanoka_date first, nanoka_date last, nanoka_filter *own)
{
    day_iterator *it = PyObject_New(day_iterator, &day_iterator_type);
    if (it == NULL) {
        PyMem_Free(own);
        return NULL;
    }
    it->own = own;
    it->filter = own != NULL ? own : &every_day;
    it->from = first;
    it->last = last;
    it->done = nanoka_compare_dates(first, last) > 0;
    it->running = 0;
    it->record.size = sizeof it->record;
    return (PyObject *)it;
}

static void day_iterator_dealloc(PyObject *self)
{
    day_iterator *it = (day_iterator *)self;
    PyMem_Free(it->own);
    PyObject_Free(self);
}

static PyObject *day_iterator_next(PyObject *self)
{
    day_iterator *it = (day_iterator *)self;
    if (it->done)
        return NULL;
    if (it->running) {
        PyErr_SetString(PyExc_ValueError, "nanoka: the iterator is already running in another thread");
        return NULL;
    }
    const long long from = nanoka_day_number(it->from);
    const long long last = nanoka_day_number(it->last);
    nanoka_date near_last = it->last;
    if (last - from >= DAYS_BEFORE_RELEASE)
        near_last = nanoka_date_of_day_number(from + DAYS_BEFORE_RELEASE - 1);
    int found = 0;
    nanoka_status status = nanoka_find_next(it->filter, &it->from, near_last, NANOKA_ALL_KINDS, &it->record, &found);
    if (status == NANOKA_OK && !found && nanoka_compare_dates(it->from, it->last) <= 0) {
        /* A long look for a word true of few days: other threads run meanwhile. */
        it->running = 1;
        Py_BEGIN_ALLOW_THREADS
        status = nanoka_find_next(it->filter, &it->from, it->last, NANOKA_ALL_KINDS, &it->record, &found);
        Py_END_ALLOW_THREADS
        it->running = 0;
    }
    if (status != NANOKA_OK) {
        it->done = 1;
        PyErr_Format(PyExc_SystemError, "nanoka: the search failed: %s", nanoka_status_name(status));
        return NULL;
    }
    if (!found || nanoka_compare_dates(it->from, it->last) > 0)
        it->done = 1;
    if (!found)
        return NULL;
    return day_of_record(&it->record);
}

static PyObject *day_iterator_length_hint(PyObject *self, PyObject *unused)
{
    (void)unused;
    const day_iterator *it = (const day_iterator *)self;
    if (it->done)
        return PyLong_FromLong(0);
    /* Every day of the span for days(), at most so many for find(). */
    return PyLong_FromLongLong(it->own != NULL ? 0 : nanoka_day_number(it->last) - nanoka_day_number(it->from) + 1);
}

static PyMethodDef day_iterator_methods[] = {
    {"__length_hint__", day_iterator_length_hint, METH_NOARGS, NULL},
    {NULL, NULL, 0, NULL},
};

static PyTypeObject day_iterator_type = {
    PyVarObject_HEAD_INIT(NULL, 0)
    .tp_name = "nanoka.DayIterator",
    .tp_doc = PyDoc_STR("The records of days in order, as days() and find() give them."),
    .tp_basicsize = sizeof(day_iterator),
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_dealloc = day_iterator_dealloc,
    .tp_iter = PyObject_SelfIter,
    .tp_iternext = day_iterator_next,
    .tp_methods = day_iterator_methods,
};

/* Needs a function's name, the count of its arguments and the count it
 * takes. True when they are the same; else raises TypeError. */
static int arguments_are(const char *name, Py_ssize_t given, Py_ssize_t takes)
{
    if (given == takes)
        return 1;
    PyErr_Format(PyExc_TypeError, "%s() takes %zd arguments (%zd given)", name, takes, given);
    return 0;
}

/* Needs the arguments of days() or find() after the words. Sets the span. */
static int span_in(PyObject *start, PyObject *end, nanoka_date *first, nanoka_date *last)
{
    return date_in(start, "start", first) && date_in(end, "end", last);
}

PyDoc_STRVAR(days_doc,
             "days($module, start, end, /)\n--\n\n"
             "The records of the days from start to end, both included, in order: an\n"
             "iterator of nanoka.Day, as the CSV of that span has a row a day. Nothing\n"
             "for an end before the start.");

static PyObject *py_days(PyObject *module, PyObject *const *args, Py_ssize_t nargs)
{
    (void)module;
    if (!arguments_are("days", nargs, 2))
        return NULL;
    nanoka_date first;
    nanoka_date last;
    if (!span_in(args[0], args[1], &first, &last))
        return NULL;
    return day_iterator_new(first, last, NULL);
}

/* Needs a filter and one group of words. Adds it, or raises. */
static int add_group(nanoka_filter *filter, PyObject *group)
{
    text_in words;
    if (!text_of(group, "a group of words", &words))
        return 0;
    int ok = 0;
    if (holds_nul(&words)) {
        raise_status(NANOKA_UNKNOWN_WORD, words.bytes, (size_t)words.length, -1);
    } else {
        nanoka_fault fault = fault_start();
        if (nanoka_filter_add(filter, words.bytes, &fault) != NANOKA_OK)
            raise_fault(&fault);
        else
            ok = 1;
    }
    text_done(&words);
    return ok;
}

PyDoc_STRVAR(find_doc,
             "find($module, words, start, end, /)\n--\n\n"
             "The records of the days from start to end, both included, that the words\n"
             "are true of, in order: an iterator of nanoka.Day.\n\n"
             "words is a group, a str of comma-separated words as one --find takes\n"
             "them (\"大安,友引\": a day either is), or a list of such groups, each of\n"
             "which must be true of the day, as repeated --find options (\n"
             "[\"大安\", \"土,日\"]: the 大安 days on a Saturday or a Sunday). A word is\n"
             "a name as the record has it (a rokuyo, a weekday, a term, a phase, a\n"
             "zassetsu, a choku, a shuku, a senjitsu, a holiday, a named day, a kou),\n"
             "祝日, 休日, 閉庁日, 開庁日, 銀行休業日, 銀行営業日, 平日, 旧08/15,\n"
             "直:危 or 宿:危, or the same in romaji (taian, doyobi, kyu08/15). An\n"
             "empty list keeps every day. Raises nanoka.Error for a word it does not\n"
             "know, with the names nearest it.");

static PyObject *py_find(PyObject *module, PyObject *const *args, Py_ssize_t nargs)
{
    (void)module;
    if (!arguments_are("find", nargs, 3))
        return NULL;
    nanoka_date first;
    nanoka_date last;
    if (!span_in(args[1], args[2], &first, &last))
        return NULL;
    nanoka_filter *filter = PyMem_Malloc(sizeof *filter);
    if (filter == NULL)
        return PyErr_NoMemory();
    filter->size = sizeof *filter;
    nanoka_filter_start(filter);
    PyObject *words = args[0];
    int ok = 1;
    if (PyUnicode_Check(words)) {
        ok = add_group(filter, words);
    } else if (PyBytes_Check(words) || PyByteArray_Check(words)) {
        PyErr_Format(PyExc_TypeError, "words must be a str or a list of str, not %.100s", Py_TYPE(words)->tp_name);
        ok = 0;
    } else {
        PyObject *groups = PySequence_Fast(words, "words must be a str or a list of str");
        if (groups == NULL) {
            if (PyErr_ExceptionMatches(PyExc_TypeError)) {
                PyErr_Clear();
                PyErr_Format(PyExc_TypeError, "words must be a str or a list of str, not %.100s",
                             Py_TYPE(words)->tp_name);
            }
            ok = 0;
        }
        for (Py_ssize_t i = 0; ok && i < PySequence_Fast_GET_SIZE(groups); ++i)
            ok = add_group(filter, PySequence_Fast_GET_ITEM(groups, i));
        Py_XDECREF(groups);
    }
    if (!ok) {
        PyMem_Free(filter);
        return NULL;
    }
    return day_iterator_new(first, last, filter);
}

PyDoc_STRVAR(parse_date_doc,
             "parse_date($module, /, text, today=None)\n--\n\n"
             "The datetime.date a text names, in any form the command takes for a day:\n"
             "2026-12-20, 2026/12/20, 20261220, 2026年12月20日, wide digits, 和暦\n"
             "(令和8年12月20日, R8.12.20, 令和元年5月1日), the old calendar after 旧\n"
             "(旧2027-08-15, 旧2033-閏11-01), and 今日, 明日, 昨日, today, tomorrow,\n"
             "yesterday, which count from today (a datetime.date; by default\n"
             "datetime.date.today(), asked only for such a word).\n\n"
             "Raises nanoka.Error, a ValueError, with the command's message for a text\n"
             "that is no such day.");

static PyObject *py_parse_date(PyObject *module, PyObject *args, PyObject *kwargs)
{
    (void)module;
    static char *keywords[] = {"text", "today", NULL};
    PyObject *text_obj;
    PyObject *today_obj = Py_None;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "O|O:parse_date", keywords, &text_obj, &today_obj))
        return NULL;
    nanoka_date today;
    const nanoka_date *given = NULL;
    if (today_obj != Py_None) {
        if (!date_in(today_obj, "today", &today))
            return NULL;
        given = &today;
    }
    text_in text;
    if (!text_of(text_obj, "text", &text))
        return NULL;
    PyObject *result = NULL;
    nanoka_date_reading reading;
    memset(&reading, 0, sizeof reading);
    reading.size = sizeof reading;
    nanoka_fault fault = fault_start();
    int read = 0;
    if (holds_nul(&text)) {
        raise_status(NANOKA_NOT_A_DATE, text.bytes, (size_t)text.length, NANOKA_TAKES_DAY);
    } else if (nanoka_read_date(text.bytes, NANOKA_TAKES_DAY, given, &reading, &fault) != NANOKA_OK) {
        raise_fault(&fault);
    } else if (reading.from_today && given == NULL) {
        /* A word of today's: read again from the local date. */
        PyObject *local = PyObject_CallMethod((PyObject *)PyDateTimeAPI->DateType, "today", NULL);
        if (local != NULL) {
            date_in(local, "today", &today);
            Py_DECREF(local);
            if (nanoka_read_date(text.bytes, NANOKA_TAKES_DAY, &today, &reading, &fault) != NANOKA_OK)
                raise_fault(&fault);
            else
                read = 1;
        }
    } else {
        read = 1;
    }
    if (read)
        result = PyDate_FromDate(reading.date.year, reading.date.month, reading.date.day);
    text_done(&text);
    return result;
}

PyDoc_STRVAR(place_doc,
             "place($module, text, /)\n--\n\n"
             "The place a text names: a nanoka.Place. The text is a prefecture's seat\n"
             "(県庁所在地) by its city or its prefecture, in kanji (札幌, 札幌市,\n"
             "北海道) or in romaji in any case (Sapporo), or LAT,LON in decimal degrees,\n"
             "north and east positive (35.0,135.0; its name and prefecture None).\n\n"
             "Raises nanoka.Error with the command's message, and the seats nearest a\n"
             "name it does not know.");

/* Needs a text. Sets the place it reads, or raises and returns 0. */
static int read_place(PyObject *obj, nanoka_place_reading *reading)
{
    text_in text;
    if (!text_of(obj, "place", &text))
        return 0;
    memset(reading, 0, sizeof *reading);
    reading->size = sizeof *reading;
    nanoka_fault fault = fault_start();
    int ok = 0;
    if (holds_nul(&text))
        raise_status(NANOKA_UNKNOWN_PLACE, text.bytes, (size_t)text.length, -1);
    else if (nanoka_read_place(text.bytes, reading, &fault) != NANOKA_OK)
        raise_fault(&fault);
    else
        ok = 1;
    text_done(&text);
    return ok;
}

static PyObject *py_place(PyObject *module, PyObject *arg)
{
    (void)module;
    nanoka_place_reading reading;
    if (!read_place(arg, &reading))
        return NULL;
    return place_of(reading.seat, reading.place);
}

/* Needs a number of a point. Sets it as a double, or raises TypeError. */
static int degrees_in(PyObject *obj, double *out)
{
    *out = PyFloat_AsDouble(obj);
    return !(*out == -1.0 && PyErr_Occurred());
}

/* Needs sky()'s place: None (Tokyo, the command's default), a str, a
 * nanoka.Place or (latitude, longitude). Sets the point, or raises. */
static int point_in(PyObject *obj, nanoka_place *out)
{
    if (obj == Py_None) {
        nanoka_seat s;
        memset(&s, 0, sizeof s);
        s.size = sizeof s;
        nanoka_seat_of(nanoka_default_seat(), &s);
        *out = s.place;
        return 1;
    }
    if (PyUnicode_Check(obj)) {
        nanoka_place_reading reading;
        if (!read_place(obj, &reading))
            return 0;
        *out = reading.place;
        return 1;
    }
    if (Py_IS_TYPE(obj, place_type)) {
        out->latitude = PyFloat_AS_DOUBLE(PyStructSequence_GET_ITEM(obj, 2));
        out->longitude = PyFloat_AS_DOUBLE(PyStructSequence_GET_ITEM(obj, 3));
        return 1;
    }
    if (!PyTuple_Check(obj) && !PyList_Check(obj)) {
        PyErr_Format(PyExc_TypeError,
                     "place must be a str, a nanoka.Place or (latitude, longitude), not %.100s",
                     Py_TYPE(obj)->tp_name);
        return 0;
    }
    if (PySequence_Fast_GET_SIZE(obj) != 2) {
        PyErr_SetString(PyExc_TypeError, "place must be (latitude, longitude): two numbers");
        return 0;
    }
    double latitude;
    double longitude;
    if (!degrees_in(PySequence_Fast_GET_ITEM(obj, 0), &latitude) ||
        !degrees_in(PySequence_Fast_GET_ITEM(obj, 1), &longitude))
        return 0;
    if (!(latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0)) {
        /* The message of LAT,LON past the range, the point as repr writes it. */
        char *lat = PyOS_double_to_string(latitude, 'r', 0, Py_DTSF_ADD_DOT_0, NULL);
        char *lon = lat != NULL ? PyOS_double_to_string(longitude, 'r', 0, Py_DTSF_ADD_DOT_0, NULL) : NULL;
        if (lon != NULL) {
            char point[128];
            snprintf(point, sizeof point, "%s,%s", lat, lon);
            raise_status(NANOKA_PLACE_RANGE, point, strlen(point), -1);
        } else {
            PyErr_NoMemory();
        }
        PyMem_Free(lat);
        PyMem_Free(lon);
        return 0;
    }
    out->latitude = latitude;
    out->longitude = longitude;
    return 1;
}

PyDoc_STRVAR(sky_doc,
             "sky($module, /, date, place=None)\n--\n\n"
             "The Sun and the Moon of a day at a place, as the command's --sun --moon\n"
             "--twilight --azimuth give them: a nanoka.Sky. Its times are aware\n"
             "datetime.datetime in JST\n"
             "(UTC+9, the zone the national observatory's tables use, in every year),\n"
             "None where the day has no such event or lies outside 1873-2100; the\n"
             "Moon's age at 12:00 JST a float in days, unrounded (the command writes\n"
             "it to a tenth), or None; the Sun's azimuths and its altitude at\n"
             "transit floats in degrees, unrounded (the command writes a tenth).\n\n"
             "place is a str as place() reads it, a nanoka.Place, (latitude,\n"
             "longitude) in degrees, or None for Tokyo at the point of 暦要項, the\n"
             "command's default.");

static PyObject *py_sky(PyObject *module, PyObject *args, PyObject *kwargs)
{
    (void)module;
    static char *keywords[] = {"date", "place", NULL};
    PyObject *date_obj;
    PyObject *place_obj = Py_None;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "O|O:sky", keywords, &date_obj, &place_obj))
        return NULL;
    nanoka_date date;
    nanoka_place point;
    if (!date_in(date_obj, "date", &date) || !point_in(place_obj, &point))
        return NULL;
    nanoka_sky s;
    memset(&s, 0, sizeof s);
    s.size = sizeof s;
    nanoka_status status;
    Py_BEGIN_ALLOW_THREADS
    status = nanoka_sky_of(date, point, NANOKA_SKY_ALL, &s);
    Py_END_ALLOW_THREADS
    if (status != NANOKA_OK) {
        PyErr_Format(PyExc_ValueError, "nanoka: %s", nanoka_status_message(status, NANOKA_ENGLISH));
        return NULL;
    }
    PyObject *r = PyStructSequence_New(sky_type);
    if (r == NULL)
        return NULL;
    /* The times, the Moon's age, the twilight's times, the directions. */
    const int minutes[] = {s.sunrise,     s.sun_transit,   s.sunset,        s.moonrise,          s.moon_transit,
                           s.moonset,     -2,              s.civil_dawn,    s.civil_dusk,        s.nautical_dawn,
                           s.nautical_dusk, s.astronomical_dawn, s.astronomical_dusk, s.yoake, s.higure};
    const double degrees[] = {s.moon_age, s.sunrise_azimuth, s.sunset_azimuth, s.sun_altitude};
    const int age_at = 6, first_degree = 15;
    for (int i = 0; i < SKY_FIELDS; ++i) {
        PyObject *v;
        if (i == age_at || i >= first_degree) {
            const double d = degrees[i == age_at ? 0 : i - first_degree + 1];
            v = isnan(d) ? new_ref(Py_None) : PyFloat_FromDouble(d);
        } else {
            v = time_of(date, minutes[i]);
        }
        if (v == NULL) {
            Py_DECREF(r);
            return NULL;
        }
        PyStructSequence_SET_ITEM(r, i, v);
    }
    return r;
}

PyDoc_STRVAR(names_doc,
             "names($module, field, /)\n--\n\n"
             "The names a field of nanoka.Day may hold, in the library's order: a\n"
             "tuple of str (for pandas' categories, or a form's list). field is\n"
             "\"weekday\" (日 first), \"rokuyo\" (大安 first) or a kind's field\n"
             "(\"kanshi\", \"moon\", \"term\", \"zassetsu\", \"holiday\", \"choku\",\n"
             "\"shuku\", \"senjitsu\").");

static PyObject *py_names(PyObject *module, PyObject *arg)
{
    (void)module;
    if (!PyUnicode_Check(arg)) {
        PyErr_Format(PyExc_TypeError, "field must be a str, not %.100s", Py_TYPE(arg)->tp_name);
        return NULL;
    }
    if (PyUnicode_CompareWithASCIIString(arg, "weekday") == 0)
        return new_ref(weekday_names);
    if (PyUnicode_CompareWithASCIIString(arg, "rokuyo") == 0)
        return new_ref(rokuyo_names);
    for (int kind = 0; kind < kind_count; ++kind) {
        if (PyUnicode_CompareWithASCIIString(arg, nanoka_kind_field(kind)) != 0)
            continue;
        /* The index 0 of the Moon and the holidays is no mark. */
        PyObject *all = kind_names[kind];
        const Py_ssize_t skip = PyTuple_GET_SIZE(all) > 0 && PyUnicode_GET_LENGTH(PyTuple_GET_ITEM(all, 0)) == 0;
        return PyTuple_GetSlice(all, skip, PyTuple_GET_SIZE(all));
    }
    PyErr_Format(PyExc_ValueError, "no field of nanoka.Day holds names: %R", arg);
    return NULL;
}

/* ---- Working days ------------------------------------------------------------ */

/* Needs a calendar's name. Sets its number (NANOKA_WORKDAYS_...); else
 * raises ValueError and returns 0. */
static int calendar_in(const char *name, int *calendar)
{
    static const char *const NAMES[] = {"weekday", "gov", "bank"};
    static const int CALENDARS[] = {NANOKA_WORKDAYS_WEEKDAY, NANOKA_WORKDAYS_GOV, NANOKA_WORKDAYS_BANK};
    for (int i = 0; i < 3; ++i)
        if (strcmp(name, NAMES[i]) == 0) {
            *calendar = CALENDARS[i];
            return 1;
        }
    PyErr_Format(PyExc_ValueError, "calendar must be 'gov', 'bank' or 'weekday', not '%.100s'", name);
    return 0;
}

/* Needs a status of the working days' functions. Raises for a fault;
 * returns 1 for NANOKA_OK. */
static int workdays_ok(nanoka_status status)
{
    if (status == NANOKA_OK)
        return 1;
    raise_status(status, NULL, 0, -1);
    return 0;
}

PyDoc_STRVAR(add_workdays_doc,
             "add_workdays($module, date, n, calendar='weekday')\n--\n\n"
             "The nth working day after date (before it for n below 0), a datetime.date,\n"
             "as nanoka --add-workdays=N finds it; for n = 0, date itself or, on a day\n"
             "off, the next working day, as a deadline moves. calendar is 'weekday'\n"
             "(Saturdays, Sundays and every 休日 off), 'gov' (行政機関の休日) or 'bank'\n"
             "(銀行の休日). Raises nanoka.Error outside 1989-01-01 .. 2100-12-31.");

static PyObject *py_add_workdays(PyObject *module, PyObject *args, PyObject *kwargs)
{
    (void)module;
    static char *keywords[] = {"date", "n", "calendar", NULL};
    PyObject *date_obj;
    long n;
    const char *name = "weekday";
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "Ol|s:add_workdays", keywords, &date_obj, &n, &name))
        return NULL;
    nanoka_date date;
    nanoka_date found;
    int calendar;
    if (!date_in(date_obj, "date", &date) || !calendar_in(name, &calendar) ||
        !workdays_ok(nanoka_add_workdays(date, n, calendar, &found)))
        return NULL;
    return PyDate_FromDate(found.year, found.month, found.day);
}

PyDoc_STRVAR(next_workday_doc,
             "next_workday($module, date, calendar='weekday')\n--\n\n"
             "date itself where it is a working day, else the next one: add_workdays(date, 0).");

static PyObject *py_next_workday(PyObject *module, PyObject *args, PyObject *kwargs)
{
    (void)module;
    static char *keywords[] = {"date", "calendar", NULL};
    PyObject *date_obj;
    const char *name = "weekday";
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "O|s:next_workday", keywords, &date_obj, &name))
        return NULL;
    nanoka_date date;
    nanoka_date found;
    int calendar;
    if (!date_in(date_obj, "date", &date) || !calendar_in(name, &calendar) ||
        !workdays_ok(nanoka_next_workday(date, calendar, &found)))
        return NULL;
    return PyDate_FromDate(found.year, found.month, found.day);
}

PyDoc_STRVAR(count_workdays_doc,
             "count_workdays($module, start, end, calendar='weekday')\n--\n\n"
             "The working days from start to end, both included (in either order), an\n"
             "int, as nanoka --count-workdays counts them. Raises nanoka.Error outside\n"
             "1989-01-01 .. 2100-12-31.");

static PyObject *py_count_workdays(PyObject *module, PyObject *args, PyObject *kwargs)
{
    (void)module;
    static char *keywords[] = {"start", "end", "calendar", NULL};
    PyObject *start_obj;
    PyObject *end_obj;
    const char *name = "weekday";
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "OO|s:count_workdays", keywords, &start_obj, &end_obj, &name))
        return NULL;
    nanoka_date start;
    nanoka_date end;
    int calendar;
    long long count = 0;
    if (!date_in(start_obj, "start", &start) || !date_in(end_obj, "end", &end) || !calendar_in(name, &calendar) ||
        !workdays_ok(nanoka_count_workdays(start, end, calendar, &count)))
        return NULL;
    return PyLong_FromLongLong(count);
}

static PyMethodDef module_methods[] = {
    {"add_workdays", (PyCFunction)(void (*)(void))py_add_workdays, METH_VARARGS | METH_KEYWORDS, add_workdays_doc},
    {"next_workday", (PyCFunction)(void (*)(void))py_next_workday, METH_VARARGS | METH_KEYWORDS, next_workday_doc},
    {"count_workdays", (PyCFunction)(void (*)(void))py_count_workdays, METH_VARARGS | METH_KEYWORDS,
     count_workdays_doc},
    {"day", py_day, METH_O, day_doc},
    {"days", (PyCFunction)(void (*)(void))py_days, METH_FASTCALL, days_doc},
    {"find", (PyCFunction)(void (*)(void))py_find, METH_FASTCALL, find_doc},
    {"parse_date", (PyCFunction)(void (*)(void))py_parse_date, METH_VARARGS | METH_KEYWORDS, parse_date_doc},
    {"place", py_place, METH_O, place_doc},
    {"sky", (PyCFunction)(void (*)(void))py_sky, METH_VARARGS | METH_KEYWORDS, sky_doc},
    {"names", py_names, METH_O, names_doc},
    {NULL, NULL, 0, NULL},
};

/* ---- The record types ------------------------------------------------------ */

/* A record's _asdict(): its fields and values, as a named tuple's. */
static PyObject *record_asdict(PyObject *self, PyObject *unused)
{
    (void)unused;
    PyObject *fields = PyObject_GetAttrString((PyObject *)Py_TYPE(self), "_fields");
    if (fields == NULL)
        return NULL;
    PyObject *d = PyDict_New();
    for (Py_ssize_t i = 0; d != NULL && i < PyTuple_GET_SIZE(fields) && i < PyTuple_GET_SIZE(self); ++i) {
        if (PyDict_SetItem(d, PyTuple_GET_ITEM(fields, i), PyTuple_GET_ITEM(self, i)) != 0)
            Py_CLEAR(d);
    }
    Py_DECREF(fields);
    return d;
}

static PyMethodDef asdict_method = {"_asdict", record_asdict, METH_NOARGS,
                                    PyDoc_STR("The fields and their values, as a dict.")};

/* Needs a type's name, its doc and its fields (name and doc). Returns a
 * struct sequence type with _fields (what pandas and other readers of
 * named tuples read the columns' names from) and _asdict(). */
static PyTypeObject *record_type(const char *name, const char *doc, PyStructSequence_Field *fields, int count)
{
    PyStructSequence_Desc desc = {name, doc, fields, count};
    PyTypeObject *type = PyStructSequence_NewType(&desc);
    if (type == NULL)
        return NULL;
    PyObject *names = PyTuple_New(count);
    int ok = names != NULL;
    for (int i = 0; ok && i < count; ++i) {
        PyObject *field = PyUnicode_InternFromString(fields[i].name);
        ok = field != NULL;
        if (ok)
            PyTuple_SET_ITEM(names, i, field);
    }
    PyObject *asdict = ok ? PyDescr_NewMethod(type, &asdict_method) : NULL;
    ok = asdict != NULL && PyDict_SetItemString(type->tp_dict, "_fields", names) == 0 &&
         PyDict_SetItemString(type->tp_dict, "_asdict", asdict) == 0;
    Py_XDECREF(names);
    Py_XDECREF(asdict);
    if (!ok) {
        Py_DECREF(type);
        return NULL;
    }
    PyType_Modified(type);
    return type;
}

static PyStructSequence_Field day_fields[DATE_FIELDS + NANOKA_MAX_KINDS + AFTER_KIND_FIELDS + 1] = {
    {"date", "the day, a datetime.date"},
    {"weekday", "its weekday, 日 月 火 水 木 金 土"},
    {"old_month", "the old calendar's month, 1-12; None outside 1873-2100"},
    {"old_day", "the old calendar's day, 1-30; None outside 1873-2100"},
    {"leap", "True in a leap month of the old calendar; None outside 1873-2100"},
    {"rokuyo", "the rokuyō, 大安 ...; None outside 1873-2100"},
};

/* The docs of the kinds' fields, by the kinds' numbers (nanoka.h). */
static const char *const KIND_DOCS[NANOKA_KIND_COUNT] = {
    "the day's 干支, one of 60",
    "the day's 十二直; None outside 1873-2100",
    "the day's 二十八宿",
    "the Moon's phase that falls on the day, 新月 上弦 満月 下弦, or None",
    "the solar term (二十四節気) that begins on the day, or None",
    "the day's 雑節, a tuple (empty for none)",
    "the national holiday or day off, or None",
    "the day's 選日, a tuple (empty for none)",
    "the days a wall calendar names: 人日 上巳 端午 七夕 重陽, 十五夜 十三夜, 伝統的七夕, a tuple (empty for none)",
    "the 七十二候 that begins on the day (東風解凍 ...), or None",
};

static PyStructSequence_Field sky_fields[SKY_FIELDS + 1] = {
    {"sunrise", "sunrise, a datetime in JST, or None"},
    {"sun_transit", "the Sun's transit (南中), or None"},
    {"sunset", "sunset, or None"},
    {"moonrise", "moonrise, or None"},
    {"moon_transit", "the Moon's transit, or None"},
    {"moonset", "moonset, or None"},
    {"moon_age", "the Moon's age at 12:00 JST in days, a float, or None"},
    {"civil_dawn", "civil twilight's start, the Sun's centre 6° below the horizon, or None"},
    {"civil_dusk", "civil twilight's end, or None"},
    {"nautical_dawn", "nautical twilight's start, the centre 12° down, or None"},
    {"nautical_dusk", "nautical twilight's end, or None"},
    {"astronomical_dawn", "astronomical twilight's start, the centre 18° down, or None"},
    {"astronomical_dusk", "astronomical twilight's end, or None"},
    {"yoake", "夜明, the centre 7°21′40″ down (the observatory's), or None"},
    {"higure", "日暮, or None"},
    {"sunrise_azimuth", "the Sun's direction at sunrise, degrees from north through east, a float, or None"},
    {"sunset_azimuth", "its direction at sunset, or None"},
    {"sun_altitude", "its true altitude at transit (南中高度), degrees, a float, or None"},
    {NULL, NULL},
};

static PyStructSequence_Field place_fields[PLACE_FIELDS + 1] = {
    {"name", "the seat's city (札幌), as the CSV's place column; None for LAT,LON"},
    {"prefecture", "the seat's prefecture (北海道); None for LAT,LON"},
    {"latitude", "degrees north, a float"},
    {"longitude", "degrees east, a float"},
    {NULL, NULL},
};

/* ---- The module ------------------------------------------------------------- */

PyDoc_STRVAR(module_doc,
             "The Japanese calendar of a day: the old calendar (旧暦) and its rokuyō, the\n"
             "干支, 十二直, 二十八宿 and 選日, the solar terms, the Moon's phases, the 雑節\n"
             "and the national holidays of Japan, and the Sun's and the Moon's times,\n"
             "from the library of the command nanoka (libnanoka), as Python's values.\n\n"
             "    >>> import datetime, nanoka\n"
             "    >>> d = nanoka.day(datetime.date(2026, 1, 1))\n"
             "    >>> d.rokuyo, d.holiday, d.senjitsu\n"
             "    ('大安', '元日', ('一粒万倍日', '不成就日'))\n\n"
             "day() gives a day's record, days() and find() the records of a span, in\n"
             "order, both ends included; a record is an immutable nanoka.Day whose\n"
             "fields are the columns of nanoka --format=csv, so that\n"
             "pandas.DataFrame(list(nanoka.days(start, end))) is that CSV's table.\n"
             "parse_date() and place() read what the command's DATE and --place read,\n"
             "and sky() gives the Sun and the Moon. A text that names nothing raises\n"
             "nanoka.Error, a ValueError with the command's message; a value of the\n"
             "wrong type, TypeError. The functions keep no state and may be called from\n"
             "any number of threads at once.");

static struct PyModuleDef module_def = {
    PyModuleDef_HEAD_INIT, "nanoka._nanoka", module_doc, -1, module_methods, NULL, NULL, NULL, NULL,
};

/* Needs a kind, or -1 for the weekdays and -2 for the rokuyō. Returns its
 * names as a tuple of str, made once. */
static PyObject *names_tuple(int kind)
{
    const int count = kind == -1 ? 7 : kind == -2 ? 6 : nanoka_name_count(kind);
    PyObject *names = PyTuple_New(count);
    for (int i = 0; names != NULL && i < count; ++i) {
        const char *name = kind == -1 ? nanoka_weekday_name(i) : kind == -2 ? nanoka_rokuyo_name(i)
                                                                            : nanoka_name(kind, i);
        PyObject *s = PyUnicode_FromString(name != NULL ? name : "");
        if (s == NULL) {
            Py_CLEAR(names);
            break;
        }
        PyUnicode_InternInPlace(&s);
        PyTuple_SET_ITEM(names, i, s);
    }
    return names;
}

/* Makes what the module keeps. Returns 0, or -1 with an exception set. */
static int module_start(PyObject *module)
{
    PyDateTime_IMPORT;
    if (PyDateTimeAPI == NULL)
        return -1;
    every_day.size = sizeof every_day;
    if (nanoka_filter_start(&every_day) != NANOKA_OK) {
        PyErr_SetString(PyExc_ImportError, "nanoka: the library refused a filter");
        return -1;
    }
    kind_count = nanoka_kind_count();
    if (kind_count > NANOKA_MAX_KINDS || kind_count < NANOKA_KIND_COUNT) {
        PyErr_SetString(PyExc_ImportError, "nanoka: the library's kinds do not fit the module");
        return -1;
    }
    for (int c = 0; c < kind_count; ++c) {
        const int kind = nanoka_kind_at_column(c);
        if (kind < 0 || kind >= kind_count) {
            PyErr_SetString(PyExc_ImportError, "nanoka: the library's columns do not fit its kinds");
            return -1;
        }
        column_kind[c] = kind;
        kind_several[kind] = nanoka_kind_several(kind);
        day_fields[kind_field(c)].name = nanoka_kind_field(kind);
        day_fields[kind_field(c)].doc = kind < NANOKA_KIND_COUNT ? KIND_DOCS[kind] : "a kind of a later library";
        if ((kind_names[kind] = names_tuple(kind)) == NULL)
            return -1;
    }
    day_fields[DATE_FIELDS + NANOKA_KIND_COLUMNS_1_5] = (PyStructSequence_Field){
        "gov_closed", "True on a day off of the government offices (行政機関の休日); None outside 1989-2100"};
    day_fields[DATE_FIELDS + NANOKA_KIND_COLUMNS_1_5 + 1] = (PyStructSequence_Field){
        "bank_closed", "True on a day off of the banks (銀行の休日); None outside 1989-2100"};
    day_fields[DATE_FIELDS + NANOKA_KIND_COLUMNS_1_5 + 2] = (PyStructSequence_Field){
        "term_time", "the instant of the day's solar term or 雑節 (土用入り, 入梅, 半夏生), an aware datetime in JST "
                     "to the minute as the national almanac rounds it, or None"};
    day_fields[DATE_FIELDS + NANOKA_KIND_COLUMNS_1_5 + 3] = (PyStructSequence_Field){
        "moon_time", "the instant of the day's new, quarter or full moon, an aware datetime in JST to the minute, "
                     "or None"};
    day_fields[DATE_FIELDS + kind_count + AFTER_KIND_FIELDS - 1] = (PyStructSequence_Field){
        "holiday_status", "what fixes the holiday's date: 'law', 'gazetted' or 'computed'; None for none"};
    day_fields[DATE_FIELDS + kind_count + AFTER_KIND_FIELDS].name = NULL;
    holiday_statuses = Py_BuildValue("(sss)", "law", "gazetted", "computed");
    if (holiday_statuses == NULL)
        return -1;
    weekday_names = names_tuple(-1);
    rokuyo_names = names_tuple(-2);
    if (weekday_names == NULL || rokuyo_names == NULL)
        return -1;

    PyObject *offset = PyDelta_FromDSU(0, JST_SECONDS, 0);
    PyObject *zone_name = offset != NULL ? PyUnicode_FromString("JST") : NULL;
    jst = zone_name != NULL ? PyTimeZone_FromOffsetAndName(offset, zone_name) : NULL;
    Py_XDECREF(offset);
    Py_XDECREF(zone_name);
    if (jst == NULL)
        return -1;

    day_type = record_type("nanoka.Day",
                           "The record of a day, its fields the columns of nanoka --format=csv: the date, the\n"
                           "weekday, the old calendar's month, day and leap and its rokuyō, each kind's\n"
                           "marks, a str or None (a tuple for the kinds a day may have several of), the\n"
                           "days off of offices and banks, the hour of its term and phase and what fixes\n"
                           "the holiday's date.",
                           day_fields, DATE_FIELDS + kind_count + AFTER_KIND_FIELDS);
    sky_type = record_type("nanoka.Sky",
                           "The Sun and the Moon of a day at a place: six aware datetimes in JST or None, and\n"
                           "the Moon's age at noon.",
                           sky_fields, SKY_FIELDS);
    place_type = record_type("nanoka.Place",
                             "A place: a prefecture's seat by name, or a point (name and prefecture None).",
                             place_fields, PLACE_FIELDS);
    if (day_type == NULL || sky_type == NULL || place_type == NULL)
        return -1;
    if (PyType_Ready(&day_iterator_type) < 0)
        return -1;
    error_type = PyErr_NewExceptionWithDoc(
        "nanoka.Error",
        "A text nanoka does not read as a date, a place or the words of a search: a\n"
        "ValueError whose message is the command's (in English), with the attributes\n"
        "status (the library's name of the fault, 'NANOKA_NO_SUCH_DAY'), message_ja\n"
        "(the message in Japanese) and suggestions (the names nearest a word or a\n"
        "place it does not know, a tuple of str).",
        PyExc_ValueError, NULL);
    if (error_type == NULL)
        return -1;

    if (PyModule_AddObjectRef(module, "Day", (PyObject *)day_type) < 0 ||
        PyModule_AddObjectRef(module, "Sky", (PyObject *)sky_type) < 0 ||
        PyModule_AddObjectRef(module, "Place", (PyObject *)place_type) < 0 ||
        PyModule_AddObjectRef(module, "DayIterator", (PyObject *)&day_iterator_type) < 0 ||
        PyModule_AddObjectRef(module, "Error", error_type) < 0 ||
        PyModule_AddObjectRef(module, "JST", jst) < 0 ||
        PyModule_AddStringConstant(module, "__version__", nanoka_version()) < 0 ||
        PyModule_AddIntConstant(module, "LAST_GAZETTED_YEAR", nanoka_last_gazetted_year()) < 0)
        return -1;
    return 0;
}

PyMODINIT_FUNC PyInit__nanoka(void)
{
    PyObject *module = PyModule_Create(&module_def);
    if (module == NULL)
        return NULL;
    if (module_start(module) < 0) {
        Py_DECREF(module);
        return NULL;
    }
    return module;
}
