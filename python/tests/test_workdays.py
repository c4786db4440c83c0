# The working days in Python: the record's gov_closed, bank_closed and
# holiday_status against published lists, add_workdays, next_workday and
# count_workdays against the command's --add-workdays and --count-workdays.
import datetime

import pytest

import nanoka
from conftest import run

D = datetime.date

# 中国銀行 東京支店's list of the bank holidays of 2023 that fall on a weekday.
BANK_HOLIDAYS_2023 = {
    D(2023, 1, 2), D(2023, 1, 3), D(2023, 1, 9), D(2023, 2, 23), D(2023, 3, 21), D(2023, 5, 3), D(2023, 5, 4),
    D(2023, 5, 5), D(2023, 7, 17), D(2023, 8, 11), D(2023, 9, 18), D(2023, 10, 9), D(2023, 11, 3), D(2023, 11, 23),
}


def test_the_bank_holidays_of_2023_as_a_bank_published_them():
    for record in nanoka.days(D(2023, 1, 1), D(2023, 12, 31)):
        weekend = record.date.weekday() >= 5
        assert record.bank_closed == (weekend or record.date in BANK_HOLIDAYS_2023), record.date


@pytest.mark.parametrize(
    "date, gov, bank",
    [
        (D(1989, 1, 14), True, True),  # the 2nd Saturday: both closed
        (D(1989, 1, 21), False, True),  # the 3rd: the banks alone
        (D(1989, 1, 28), True, False),  # the 4th: the offices alone
        (D(1992, 5, 2), True, True),  # every Saturday from 1992-05-01 (平成4年法律第28号)
        (D(1991, 12, 31), True, False),  # the banks opened on 12-31 until 1992
        (D(1993, 12, 31), True, True),
        (D(2027, 12, 29), True, False),  # 12-29 and 12-30: the offices alone
        (D(1988, 12, 31), None, None),  # before the law: no answer
    ],
)
def test_each_periods_days(date, gov, bank):
    record = nanoka.day(date)
    assert (record.gov_closed, record.bank_closed) == (gov, bank)


def test_what_fixes_a_holidays_date():
    assert nanoka.LAST_GAZETTED_YEAR == 2027
    assert nanoka.day(D(2027, 3, 21)).holiday_status == "gazetted"
    assert nanoka.day(D(2027, 3, 22)).holiday_status == "gazetted"  # its 振替休日
    assert nanoka.day(D(2028, 3, 20)).holiday_status == "computed"
    assert nanoka.day(D(2032, 9, 21)).holiday_status == "computed"  # 国民の休日 before a computed 秋分の日
    assert nanoka.day(D(2028, 1, 1)).holiday_status == "law"
    assert nanoka.day(D(2028, 1, 2)).holiday_status is None


@pytest.mark.parametrize(
    "date, n, calendar, want",
    [
        (D(2018, 6, 30), 0, "gov", D(2018, 7, 2)),  # a deadline on a Saturday (第2条)
        (D(2027, 12, 29), 0, "gov", D(2028, 1, 4)),
        (D(2027, 12, 29), 0, "bank", D(2027, 12, 29)),
        (D(2027, 12, 24), 10, "gov", D(2028, 1, 14)),
        (D(2019, 5, 7), -1, "bank", D(2019, 4, 26)),  # back over 全銀協's ten days
    ],
)
def test_add_workdays_is_the_commands(date, n, calendar, want):
    assert nanoka.add_workdays(date, n, calendar) == want
    status, out, err = run([f"--workdays={calendar}", f"--add-workdays={n}", "--format=csv", date.isoformat()])
    assert status == 0, err
    assert out.decode("utf-8").splitlines()[1].startswith(want.isoformat() + ",")


def test_next_workday_and_count_workdays():
    assert nanoka.next_workday(D(2018, 6, 30), calendar="gov") == D(2018, 7, 2)
    assert nanoka.next_workday(D(2027, 1, 4)) == D(2027, 1, 4)
    assert nanoka.count_workdays(D(2027, 1, 1), D(2027, 12, 31), calendar="bank") == 244
    assert nanoka.count_workdays(D(2027, 12, 31), D(2027, 1, 1), "gov") == 242
    status, out, err = run(["--workdays=gov", "--count-workdays", "2027-01-01", "2027-12-31"])
    assert (status, out) == (0, b"242\n"), err


def test_faults():
    with pytest.raises(nanoka.Error) as caught:
        nanoka.add_workdays(D(1988, 12, 31), 1)
    assert caught.value.status == "NANOKA_OUTSIDE_WORKDAYS"
    assert "1989-01-01" in str(caught.value)
    with pytest.raises(nanoka.Error):
        nanoka.count_workdays(D(2100, 12, 1), D(2101, 1, 1))
    with pytest.raises(ValueError, match="calendar must be"):
        nanoka.add_workdays(D(2027, 1, 1), 1, "post")
    with pytest.raises(TypeError):
        nanoka.count_workdays("2027-01-01", D(2027, 1, 2))
