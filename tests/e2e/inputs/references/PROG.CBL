       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A PIC 9.
       01  B PIC 9.
       PROCEDURE DIVISION.
       P.
           ADD 1 TO A.
           ADD 1 TO A.
           ADD 1 TO A.
           ADD 1 TO A.
           ADD 1 TO A.
           ADD 1 TO A.
           ADD 1 TO A.
           ADD 1 TO A.
           ADD 1 TO A.
           ADD 1 TO A.
           ADD 1 TO A.
           ADD 1 TO A.
           ADD 1 TO A.
           ADD 1 TO A.
           ADD 1 TO A.
           ADD 1 TO B.
           ADD 1 TO B.
           ADD 1 TO B.
           ADD 1 TO B.
           ADD 1 TO B.
           ADD 1 TO B.
