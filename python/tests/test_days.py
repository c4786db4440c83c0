# Every day of 1873-2100 from nanoka.days() and nanoka.day(), field by
# field, against the command's CSV of the same span; the ends of a span;
# the record as a named tuple, for pandas.
import datetime
import pickle

import pytest

import nanoka
from conftest import FIRST, LAST, SPAN_DAYS, csv_rows, csv_text, span_args

TYPES = {
    "date": (datetime.date,),
    "weekday": (str,),
    "old_month": (int, type(None)),
    "old_day": (int, type(None)),
    "leap": (bool, type(None)),
    "rokuyo": (str, type(None)),
    "kanshi": (str,),
    "moon": (str, type(None)),
    "term": (str, type(None)),
    "zassetsu": (tuple,),
    "holiday": (str, type(None)),
    "choku": (str, type(None)),
    "shuku": (str,),
    "senjitsu": (tuple,),
    "gov_closed": (bool, type(None)),
    "bank_closed": (bool, type(None)),
    "term_time": (datetime.datetime, type(None)),
    "moon_time": (datetime.datetime, type(None)),
    "sekku": (tuple,),
    "kou": (str, type(None)),
    "holiday_status": (str, type(None)),
}


def test_fields_are_the_csv_columns(span_csv):
    assert list(nanoka.Day._fields) == span_csv[0]
    assert list(TYPES) == span_csv[0]


def test_every_day_of_the_old_calendar_is_the_csv_row(span_csv):
    header, rows = span_csv[0], span_csv[1:]
    records = list(nanoka.days(FIRST, LAST))
    assert len(records) == len(rows) == SPAN_DAYS
    for record, row in zip(records, rows):
        values = [csv_text(v, record.date) for v in record]
        if values != row:
            wrong = [(f, v, r) for f, v, r in zip(header, values, row) if v != r]
            pytest.fail(f"{row[0]}: (field, module, command) {wrong}")
    # The types, once over the span: every value of every field.
    for name, types in TYPES.items():
        seen = {type(getattr(r, name)) for r in records}
        assert seen <= set(types), (name, seen)
    for r in records:
        assert all(isinstance(n, str) and n for n in r.zassetsu + r.senjitsu), r


def test_day_is_the_record_of_days(span_csv):
    # day() asks the library for one day, days() walks: the same records.
    for record in nanoka.days(FIRST, LAST):
        assert nanoka.day(record.date) == record


@pytest.mark.parametrize(
    "first, last",
    [
        (datetime.date(1, 1, 1), datetime.date(1, 1, 3)),
        (datetime.date(1872, 12, 30), datetime.date(1873, 1, 2)),
        (datetime.date(2100, 12, 30), datetime.date(2101, 1, 2)),
        (datetime.date(9999, 12, 29), datetime.date(9999, 12, 31)),
    ],
)
def test_days_outside_the_old_calendar_are_the_csv_rows(first, last):
    rows = csv_rows(span_args(first, last))[1:]
    assert [[csv_text(v, r.date) for v in r] for r in nanoka.days(first, last)] == rows


def test_a_span_holds_both_its_ends():
    day = datetime.date(2026, 12, 20)
    one = list(nanoka.days(day, day))
    assert [r.date for r in one] == [day]
    week = [r.date for r in nanoka.days(day, day + datetime.timedelta(days=6))]
    assert week == [day + datetime.timedelta(days=i) for i in range(7)]
    assert list(nanoka.days(day, day - datetime.timedelta(days=1))) == []
    last = [r.date for r in nanoka.days(datetime.date.max, datetime.date.max)]
    assert last == [datetime.date.max]


def test_days_is_an_iterator_that_says_its_length():
    it = nanoka.days(datetime.date(2026, 1, 1), datetime.date(2026, 12, 31))
    assert iter(it) is it
    assert it.__length_hint__() == 365
    next(it)
    assert it.__length_hint__() == 364
    assert len(list(it)) == 364
    with pytest.raises(StopIteration):
        next(it)
    assert it.__length_hint__() == 0


def test_a_datetime_is_its_date_as_written():
    at = datetime.datetime(2026, 1, 1, 23, 59, tzinfo=datetime.timezone(datetime.timedelta(hours=-10)))
    assert nanoka.day(at) == nanoka.day(datetime.date(2026, 1, 1))
    assert type(nanoka.day(at).date) is datetime.date


def test_the_record_is_an_immutable_named_tuple():
    r = nanoka.day(datetime.date(2026, 1, 1))
    assert isinstance(r, tuple) and len(r) == len(nanoka.Day._fields)
    with pytest.raises(AttributeError):
        r.holiday = "x"
    with pytest.raises(TypeError):
        r[0] = None
    assert r._asdict() == dict(zip(nanoka.Day._fields, r))
    assert r._asdict()["holiday"] == "元日"
    assert pickle.loads(pickle.dumps(r)) == r
    assert hash(r) == hash(nanoka.day(datetime.date(2026, 1, 1)))
    date, weekday, *_ = r
    assert (date, weekday) == (datetime.date(2026, 1, 1), "木")


# Published facts, each day's from its own source: the Cabinet Office's
# holidays, 国立天文台's 暦要項 for the terms and the phases.
@pytest.mark.parametrize(
    "day, field, value",
    [
        ((2019, 5, 1), "holiday", "天皇の即位の日"),  # 平成30年法律第99号
        ((2026, 1, 12), "holiday", "成人の日"),
        ((2026, 2, 4), "term", "立春"),  # 暦要項 令和8年
        ((2026, 3, 3), "moon", "満月"),  # 暦要項 令和8年: 3月3日 満月
        ((1873, 1, 1), "old_month", 12),  # 明治5年12月3日 became 明治6年1月1日
        ((1873, 1, 1), "old_day", 3),
        ((2033, 12, 22), "leap", True),  # 旧2033-閏11-01
        ((2026, 8, 19), "sekku", ("伝統的七夕",)),  # 国立天文台: 伝統的七夕 2026-08-19
        ((2025, 11, 2), "sekku", ("十三夜",)),  # 2025's 十三夜, doc/almanac.md
        ((2026, 1, 1), "sekku", ()),
        ((2026, 7, 2), "kou", "半夏生"),  # 暦要項 令和8年: 半夏生 7月2日 (100°)
        ((2014, 9, 13), "kou", "鶺鴒鳴"),  # こよみのページ 七十二候と日付(2014)
        ((2014, 9, 12), "kou", None),
    ],
)
def test_published_facts(day, field, value):
    assert getattr(nanoka.day(datetime.date(*day)), field) == value


def test_pandas_takes_the_records_with_their_columns(span_csv):
    # pandas names a frame's columns by a named tuple's _fields: the
    # protocol first, for where pandas is not installed.
    records = list(nanoka.days(datetime.date(2026, 1, 1), datetime.date(2026, 12, 31)))
    assert isinstance(records[0], tuple) and records[0]._fields == nanoka.Day._fields
    pandas = pytest.importorskip("pandas")
    frame = pandas.DataFrame(records)
    assert list(frame.columns) == span_csv[0]
    assert len(frame) == 365
    assert frame.loc[frame["holiday"].notna(), "holiday"].tolist()[0] == "元日"
    assert frame["date"].iloc[-1] == datetime.date(2026, 12, 31)


def test_names_are_those_the_records_hold():
    records = list(nanoka.days(FIRST, LAST))
    for field in ("weekday", "rokuyo", "kanshi", "moon", "term", "holiday", "choku", "shuku"):
        held = {getattr(r, field) for r in records} - {None}
        assert held <= set(nanoka.names(field)), field
        assert "" not in nanoka.names(field)
    for field in ("zassetsu", "senjitsu"):
        held = {n for r in records for n in getattr(r, field)}
        assert held == set(nanoka.names(field)), field
    assert nanoka.names("weekday")[0] == "日" and nanoka.names("rokuyo")[0] == "大安"
    assert len(nanoka.names("kanshi")) == 60 and len(nanoka.names("shuku")) == 28
    with pytest.raises(ValueError):
        nanoka.names("date")


@pytest.mark.parametrize(
    "day, term_time, moon_time",
    [
        # The 暦要項 of 2019 (国立天文台): 小寒 0:39 and the new moon 10:28.
        (datetime.date(2019, 1, 6), (2019, 1, 6, 0, 39), (2019, 1, 6, 10, 28)),
        # 入梅 13:32, a 雑節 instant, on a day without a phase.
        (datetime.date(2019, 6, 11), (2019, 6, 11, 13, 32), None),
        (datetime.date(2019, 1, 7), None, None),
        # 雨水 of 2030 at 23:59:55 JST: the CSV's 24:00 on 02-18 is 00:00 of 02-19.
        (datetime.date(2030, 2, 18), (2030, 2, 19, 0, 0), (2030, 2, 18, 15, 20)),
        (datetime.date(1872, 12, 31), None, None),
    ],
)
def test_the_minutes_are_aware_datetimes_in_jst(day, term_time, moon_time):
    record = nanoka.day(day)
    for got, want in ((record.term_time, term_time), (record.moon_time, moon_time)):
        if want is None:
            assert got is None
        else:
            assert got == datetime.datetime(*want, tzinfo=nanoka.JST) and got.tzinfo is nanoka.JST
    fields = record._fields
    assert fields.index("moon_time") == fields.index("term_time") + 1 > fields.index("senjitsu") + 1
