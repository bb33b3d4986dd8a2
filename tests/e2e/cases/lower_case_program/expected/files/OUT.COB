000001 identification division.
000002 program-id. lower.
000003 author. Ada Lovelace.
000004 data division.
000005 working-storage section.
000006 01  Total-Marks             pic 999 value 0.
000007 01  m                       pic 9 value 1.
000008 procedure division.
000009 main-line section.
000010 main-start.
000011     perform add-marks
000012     display 'Total: ' Total-Marks " (Done)"
000013     stop run.

000015/
000015 add-marks
000016     SECTION.
000016 AAA-START.
000017*    A Comment Keeps Its Case.
000019 AAA-MARKS-WHILE. IF m < 4
000020         NEXT SENTENCE ELSE GO TO AAA-MARKS-END.
000021         add m to total-marks.
000022 ABA-SELECT.
000023     IF m = 2
000024         NEXT SENTENCE ELSE GO TO ABA-TEST-0001.
000024 ABA-CASE-0001.
000025             display 'Two'
000026         GO TO ABA-END.
000026 ABA-TEST-0001.
000027             continue
000028         GO TO ABA-END.
000028 ABA-TEST-0002.
000028 ABA-END.
000029         add 1 to M
000030     GO TO AAA-MARKS-WHILE.
000030 AAA-MARKS-END.
000031 AAA-EPROC. EXIT.
000031**
000031*
