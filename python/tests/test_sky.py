# nanoka.sky() against the command's --sun --moon: every day of 1873-2100
# in Tokyo, a year elsewhere; the times aware in JST, None where none.
import datetime
import pytest

import nanoka
from conftest import FIRST, LAST, csv_rows, span_args

TIMES = ["sunrise", "sun_transit", "sunset", "moonrise", "moon_transit", "moonset",
         "civil_dawn", "civil_dusk", "nautical_dawn", "nautical_dusk", "astronomical_dawn", "astronomical_dusk",
         "yoake", "higure"]
DEGREES = ["sunrise_azimuth", "sunset_azimuth", "sun_altitude"]
JST = datetime.timezone(datetime.timedelta(hours=9))


def check_span(first, last, place_option, place):
    rows = csv_rows([*span_args(first, last), "--sun", "--moon", "--twilight", "--azimuth", *place_option])
    header = rows[0]
    assert list(nanoka.Sky._fields) == header[header.index("sunrise") : header.index("sun_altitude") + 1]
    for row in rows[1:]:
        day = datetime.date.fromisoformat(row[0])
        sky = nanoka.sky(day, place)
        for field in TIMES:
            written = row[header.index(field)]
            at = getattr(sky, field)
            if written == "":
                assert at is None, (row[0], field, at)
                continue
            assert at.tzinfo is nanoka.JST and at.utcoffset() == datetime.timedelta(hours=9)
            assert at.date() == day and at.strftime("%H:%M") == written, (row[0], field, at)
        age = row[header.index("moon_age")]
        if age == "":
            assert sky.moon_age is None
        else:
            # The command writes the age to a tenth.
            assert abs(sky.moon_age - float(age)) <= 0.05 + 1e-9, (row[0], sky.moon_age, age)
        for field in DEGREES:
            written, at = row[header.index(field)], getattr(sky, field)
            if written == "":
                assert at is None, (row[0], field, at)
            else:
                # The command writes a tenth of a degree.
                assert type(at) is float and abs(at - float(written)) <= 0.05 + 1e-9, (row[0], field, at, written)
    return len(rows) - 1


def test_every_day_in_tokyo_is_the_commands():
    assert check_span(FIRST, LAST, [], None) == (LAST - FIRST).days + 1


@pytest.mark.parametrize(
    "option, place",
    [
        ("札幌", "札幌"),
        ("那覇", nanoka.place("那覇")),
        ("-33.86,151.21", (-33.86, 151.21)),
        ("69.65,18.96", [69.65, 18.96]),  # Tromsø: days without sunrise or sunset
    ],
)
def test_a_year_elsewhere_is_the_commands(option, place):
    first, last = datetime.date(2026, 1, 1), datetime.date(2026, 12, 31)
    assert check_span(first, last, [f"--place={option}"], place) == 365


def test_the_polar_night_has_no_sunrise():
    sky = nanoka.sky(datetime.date(2026, 12, 21), (69.65, 18.96))
    assert sky.sunrise is None and sky.sunset is None
    assert sky.moon_age is not None
    # Its centre comes within 3.1° of the horizon (90 - 69.65 - 23.44):
    # civil twilight, 夜明 and 日暮, but 南中高度 below the horizon.
    assert sky.civil_dawn is not None and sky.yoake is not None and sky.higure is not None
    assert sky.sunrise_azimuth is None and -3.2 < sky.sun_altitude < -3.0


def test_the_observatorys_directions():
    # 国立天文台 こよみの計算, 35.007N 135.787E, 2009-01-01: 方位 117.8度,
    # 高度 32.0度, 方位 242.2度 (quoted at net1010.net/2009/01/id_1694/).
    sky = nanoka.sky(datetime.date(2009, 1, 1), (35.007, 135.787))
    assert (round(sky.sunrise_azimuth, 1), round(sky.sun_altitude, 1), round(sky.sunset_azimuth, 1)) == (
        117.8, 32.0, 242.2)
    assert sky.astronomical_dawn < sky.nautical_dawn < sky.yoake < sky.civil_dawn < sky.sunrise


def test_outside_the_tables_there_is_none():
    for day in (datetime.date(1872, 12, 31), datetime.date(2101, 1, 1), datetime.date.min, datetime.date.max):
        assert tuple(nanoka.sky(day)) == (None,) * len(nanoka.Sky._fields)


# The observatory's minutes, as tests/sky_test.cpp cites them: 国立天文台
# 「初日の出情報(2020年)」 (as FUNDO quoted it, 2019-12-29); 河北新報, 仙台 on
# 2024-06-21 (夏至).
@pytest.mark.parametrize(
    "day, place, field, minute",
    [
        ((2020, 1, 1), "東京", "sunrise", (6, 50)),
        ((2020, 1, 1), "札幌", "sunrise", (7, 6)),
        ((2020, 1, 1), "那覇", "sunrise", (7, 17)),
        ((2024, 6, 21), "仙台", "sunrise", (4, 13)),
        ((2024, 6, 21), "仙台", "sunset", (19, 3)),
    ],
)
def test_published_minutes(day, place, field, minute):
    at = getattr(nanoka.sky(datetime.date(*day), place), field)
    assert at == datetime.datetime(*day, *minute, tzinfo=JST)


@pytest.mark.parametrize("place", [(91, 0), (0, 180.5), (float("nan"), 0), (0, float("inf"))], ids=str)
def test_a_point_off_the_earth_is_refused(place):
    with pytest.raises(nanoka.Error) as caught:
        nanoka.sky(datetime.date(2026, 1, 1), place)
    assert caught.value.status == "NANOKA_PLACE_RANGE"


def test_a_point_past_the_range_is_the_commands_message():
    from conftest import refusal

    with pytest.raises(nanoka.Error) as caught:
        nanoka.sky(datetime.date(2026, 1, 1), (91.5, 0))
    assert str(caught.value) == refusal(["-n", "1", "--sun", "--place=91.5,0.0"])


@pytest.mark.parametrize("place", [5, 1.5, b"tokyo", (1,), (1, 2, 3), ("35", "135"), (None, 0), {}, object()], ids=str)
def test_a_place_of_another_type_is_a_type_error(place):
    with pytest.raises(TypeError):
        nanoka.sky(datetime.date(2026, 1, 1), place)
