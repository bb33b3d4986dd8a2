       IDENTIFICATION DIVISION.
       PROGRAM-ID. PLAIN.
      * A plain COBOL program: no structure keywords. Its translated
      * form must print what the program itself prints.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SOURCE-COMPUTER. IBM-PC.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WS-TABLE.
           05  WS-ENTRY OCCURS 5 TIMES INDEXED BY WS-IX.
               10  WS-KEY          PIC X(3).
               10  WS-VALUE        PIC 9(3).
       01  I                       PIC 9(2) VALUE 0.
       01  TOTAL                   PIC 9(4) VALUE 0.
       01  SMALL                   PIC 9 VALUE 0.
       01  MSG                     PIC X(40) VALUE SPACES.
       01  PTR                     PIC 9(2) VALUE 1.
       01  STATE-CODE              PIC X VALUE 'A'.
           88  STATE-ACTIVE        VALUE 'A'.
           88  STATE-DONE          VALUE 'D'.
       01  LONG-TEXT               PIC X(100) VALUE 'THIS VALUE STARTS O
      -    'N ONE SOURCE LINE AND IS CONTINUED ON THE NEXT ONE, WITH A Q
      -    'UOTE '' IN IT'.
       01  KEYS                    PIC X(15) VALUE 'ONETWOTRIFORFIV'.

       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-PARA.
           PERFORM FILL-ENTRY VARYING I FROM 1 BY 1 UNTIL I > 5
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 5
               ADD WS-VALUE (I) TO TOTAL
               IF WS-VALUE (I) > 30
                   DISPLAY 'BIG ' WS-KEY (I)
               ELSE
                   IF WS-VALUE (I) = 20
                       DISPLAY 'TWENTY ' WS-KEY (I)
                   END-IF
               END-IF
           END-PERFORM
           DISPLAY 'TOTAL ' TOTAL
           SET WS-IX TO 1
           SEARCH WS-ENTRY
               AT END DISPLAY 'NOT FOUND'
               WHEN WS-KEY (WS-IX) = 'FOR'
                   DISPLAY 'FOUND FOR AT ' WS-VALUE (WS-IX)
           END-SEARCH
           EVALUATE TRUE
               WHEN STATE-DONE
                   DISPLAY 'DONE'
               WHEN STATE-ACTIVE
                   DISPLAY 'ACTIVE'
               WHEN OTHER
                   DISPLAY 'UNKNOWN'
           END-EVALUATE
           ADD 8, 9 TO SMALL
               ON SIZE ERROR DISPLAY 'SIZE ERROR, SMALL IS ' SMALL
               NOT ON SIZE ERROR DISPLAY 'NO SIZE ERROR'
           END-ADD
           STRING 'A' 'B' DELIMITED BY SIZE
                  ', ' DELIMITED BY SIZE
                  WS-KEY (2) DELIMITED BY SIZE
                  INTO MSG WITH POINTER PTR
               ON OVERFLOW DISPLAY 'OVERFLOW'
           END-STRING
           DISPLAY MSG (1:PTR - 1)
           DISPLAY 'POINTER ' PTR
           DISPLAY FUNCTION TRIM (LONG-TEXT)
           PERFORM COUNT-DOWN THRU COUNT-DOWN-EXIT
           STOP RUN.

       FILL-ENTRY.
           MOVE KEYS ((I - 1) * 3 + 1 : 3) TO WS-KEY (I)
           COMPUTE WS-VALUE (I) = I * 10.

       COUNT-DOWN.
           MOVE 3 TO I.
       COUNT-DOWN-LOOP.
           IF I = 0 GO TO COUNT-DOWN-EXIT.
           DISPLAY 'COUNT ' I
           SUBTRACT 1 FROM I
           GO TO COUNT-DOWN-LOOP.
       COUNT-DOWN-EXIT.
           EXIT.
