# nanoka.find() against the command's --find over 1873-2100: the same
# days, the same records; its words' faults, the command's messages.
import datetime

import pytest

import nanoka
from conftest import FIRST, JAPANESE, LAST, csv_rows, csv_text, refusal, span_args

# Groups of words as find() takes them, each with the --find options the
# command takes for them.
SEARCHES = [
    "大安",
    ["大安", "土,日"],
    "天赦日",
    ["tenshanichi,ichiryumanbaibi", "taian"],
    "旧08/15",
    "旧閏06/01",
    "祝日",
    ["休日", "月"],
    "直:危",
    ["満月", "金"],
    "冬至",
    "土用の丑,彼岸入り",
    "振替休日",
    ("三隣亡", "友引"),
    [],
]


def options_of(words):
    groups = [words] if isinstance(words, str) else list(words)
    return [f"--find={g}" for g in groups]


@pytest.mark.parametrize("words", SEARCHES, ids=str)
def test_find_keeps_the_days_the_command_finds(words):
    rows = csv_rows([*span_args(FIRST, LAST), *options_of(words)])[1:]
    found = [[csv_text(v, r.date) for v in r] for r in nanoka.find(words, FIRST, LAST)]
    assert found == rows
    assert found, "a search of 1873-2100 that finds nothing holds nothing to the command"


def test_find_holds_both_ends_of_its_span():
    sunday = datetime.date(2026, 12, 20)
    assert [r.date for r in nanoka.find("日", sunday, sunday)] == [sunday]
    assert list(nanoka.find("日", sunday + datetime.timedelta(days=1), sunday + datetime.timedelta(days=6))) == []
    assert [r.date for r in nanoka.find("金", datetime.date(9999, 12, 25), datetime.date.max)] == [datetime.date.max]
    assert list(nanoka.find("日", sunday, sunday - datetime.timedelta(days=1))) == []


def test_an_empty_list_keeps_every_day():
    first, last = datetime.date(2026, 1, 1), datetime.date(2026, 1, 31)
    assert list(nanoka.find([], first, last)) == list(nanoka.days(first, last))


@pytest.mark.parametrize(
    "words",
    ["taiaan", "", "大安,", "直:大安", "旧13/01", "tenshanichi,foo", ["大安", "zzz"]],
    ids=str,
)
def test_an_unknown_word_is_the_commands_message(words):
    with pytest.raises(nanoka.Error) as caught:
        nanoka.find(words, FIRST, LAST)
    options = ["-n", "1", *options_of(words)]
    assert str(caught.value) == refusal(options)
    assert caught.value.message_ja == refusal(options, JAPANESE)
    assert caught.value.status == "NANOKA_UNKNOWN_WORD"


def test_a_word_it_does_not_know_has_the_names_near_it():
    with pytest.raises(nanoka.Error) as caught:
        nanoka.find("taiaan", FIRST, LAST)
    assert caught.value.suggestions == ("taian", "daikan", "taira")


def test_too_many_groups_and_words_are_the_commands_messages():
    # The command quotes its whole option, the module the group it was given.
    groups = ["大安"] * 17
    with pytest.raises(nanoka.Error) as caught:
        nanoka.find(groups, FIRST, LAST)
    command = refusal(["-n", "1", *options_of(groups)])
    assert str(caught.value) == command.replace("'--find=大安'", "'大安'")
    assert caught.value.status == "NANOKA_TOO_MANY_GROUPS"
    words = ",".join(nanoka.names("kanshi")) + "," + ",".join(nanoka.names("kanshi")) + "," + ",".join(
        nanoka.names("shuku")
    )
    with pytest.raises(nanoka.Error) as caught:
        nanoka.find(words, FIRST, LAST)
    assert str(caught.value) == refusal(["-n", "1", f"--find={words}"])
    assert caught.value.status == "NANOKA_TOO_MANY_WORDS"


@pytest.mark.parametrize("words", [None, 1, 1.5, b"taian", bytearray(b"taian"), [b"taian"], ["大安", None], [["大安"]]])
def test_words_of_another_type_are_a_type_error(words):
    with pytest.raises(TypeError):
        nanoka.find(words, FIRST, LAST)
