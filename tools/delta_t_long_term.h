// Delta T's long-term predictions, for delta_t.cpp: the growth of ours
// since the end of IERS Bulletin A's prediction, and the spread of the
// others around it. A development tool's code: the program never links it.
#ifndef NANOKA_TOOLS_DELTA_T_LONG_TERM_H
#define NANOKA_TOOLS_DELTA_T_LONG_TERM_H

// Needs a year from DELTA_T_PREDICTED_UNTIL to DELTA_T_LAST_YEAR. Returns
// how much our prediction (Morrison et al. 2021's length of day) has grown
// since DELTA_T_PREDICTED_UNTIL, in seconds.
double long_term_growth(double year);

// Needs a year as long_term_growth() takes it. Returns the largest distance
// there between our prediction and four other published ones, all started
// from the same value at DELTA_T_PREDICTED_UNTIL, in seconds.
double long_term_spread(double year);

#endif
