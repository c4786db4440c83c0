# Bad input never crashes the module: wrong types are TypeError, texts of
# any characters (surrogates, NULs, a megabyte) read or are nanoka.Error,
# and the first and last days datetime.date holds are days like any other.
import datetime
import random

import pytest

import nanoka

DAY = datetime.date(2026, 1, 1)
ODD = [None, 0, -1, 2**80, 1.5, float("nan"), "", "2026-01-01", b"2026-01-01", [], (), {}, object(), DAY, True]


def calls(x):
    """Every function with x in each place of its arguments."""
    return [
        lambda: nanoka.day(x),
        lambda: nanoka.days(x, DAY),
        lambda: nanoka.days(DAY, x),
        lambda: nanoka.find(x, DAY, DAY),
        lambda: nanoka.find("大安", x, DAY),
        lambda: nanoka.find("大安", DAY, x),
        lambda: nanoka.parse_date(x),
        lambda: nanoka.parse_date("today", today=x),
        lambda: nanoka.place(x),
        lambda: nanoka.sky(x),
        lambda: nanoka.sky(DAY, x),
        lambda: nanoka.names(x),
    ]


@pytest.mark.parametrize("x", ODD, ids=repr)
def test_any_argument_is_a_value_or_a_type_error_or_a_value_error(x):
    for call in calls(x):
        try:
            result = call()
        except (TypeError, ValueError):
            continue
        if isinstance(result, nanoka.DayIterator):
            list(result)


@pytest.mark.parametrize(
    "call",
    [
        lambda: nanoka.day(),
        lambda: nanoka.day(DAY, DAY),
        lambda: nanoka.days(DAY),
        lambda: nanoka.days(DAY, DAY, DAY),
        lambda: nanoka.find("大安", DAY),
        lambda: nanoka.parse_date(),
        lambda: nanoka.parse_date("today", DAY, DAY),
        lambda: nanoka.parse_date(text="today", when=DAY),
        lambda: nanoka.sky(),
        lambda: nanoka.place(),
    ],
)
def test_a_wrong_count_of_arguments_is_a_type_error(call):
    with pytest.raises(TypeError):
        call()


def texts():
    """Texts of every sort of character, a fixed set from one generator."""
    pick = random.Random(28)
    alphabet = (
        "0123456789-/.年月日旧閏暦令和平成昭和大正明治元RHSTM,: \t\\'\"\0"
        "０１２３４５６７８９－／大安友引天赦日札幌tokyo"
        "\ud800\udc80\udcff\udfff\U0001f600\u3000\ufffd\x7f\x80"
    )
    out = [pick.choice(alphabet) * n for n in (1, 2, 50)]
    for _ in range(400):
        out.append("".join(pick.choice(alphabet) for _ in range(pick.randint(0, 24))))
    out += ["2026-01-01" * 100000, "大安," * 50000, "1" * 1000000, "R" + "9" * 400 + ".1.1", "99999999999999999999-1-1"]
    return out


def test_any_text_reads_or_is_refused():
    for text in texts():
        try:
            assert isinstance(nanoka.parse_date(text, today=DAY), datetime.date)
        except nanoka.Error as e:
            assert str(e) and e.message_ja and e.status.startswith("NANOKA_")
        try:
            assert isinstance(nanoka.place(text), nanoka.Place)
        except nanoka.Error as e:
            assert str(e) and e.message_ja
        try:
            list(nanoka.find(text, DAY, DAY + datetime.timedelta(days=30)))
        except nanoka.Error as e:
            assert str(e) and e.message_ja
        try:
            nanoka.sky(DAY, text)
        except nanoka.Error as e:
            assert str(e)


def test_a_long_text_is_quoted_short():
    with pytest.raises(nanoka.Error) as caught:
        nanoka.parse_date("x" * 1000000)
    assert len(str(caught.value)) < 5000


@pytest.mark.parametrize("day", [datetime.date.min, datetime.date.max])
def test_the_ends_of_datetime_date(day):
    assert nanoka.day(day).date == day
    assert [r.date for r in nanoka.days(day, day)] == [day]
    assert len(list(nanoka.find("大安,赤口,先勝,友引,先負,仏滅,日,月,火,水,木,金,土", day, day))) == 1
    assert tuple(nanoka.sky(day)) == (None,) * len(nanoka.Sky._fields)
    assert nanoka.parse_date(day.isoformat()) == day


def test_a_lone_surrogate_is_shown_by_its_bytes():
    # os.fsdecode's escapes are the bytes the command would have been given;
    # another lone surrogate, its UTF-8 bytes.
    with pytest.raises(nanoka.Error) as caught:
        nanoka.parse_date("2026\udcff")
    assert str(caught.value).endswith(": '2026\\xFF'")
    with pytest.raises(nanoka.Error) as caught:
        nanoka.parse_date("2026\ud800")
    assert "'2026\\xed\\xa0\\x80'" in str(caught.value)
