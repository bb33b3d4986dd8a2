       IDENTIFICATION DIVISION.
       PROGRAM-ID. COLONS.
      * Reference modification with a colon in every spacing, outside
      * and inside procedures, next to structure labels.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WS-NAME                 PIC X(10) VALUE 'ABCDEFGHIJ'.
       01  IX                      PIC 99 VALUE 2.
       01  LEN                     PIC 99 VALUE 3.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           DISPLAY WS-NAME (IX : 3) ' ' WS-NAME (1 :IX) ' '
                   WS-NAME (IX: LEN) ' ' WS-NAME(IX:LEN)
           PERFORM SHOW
           STOP RUN.

       PROC SHOW
       PROCBEGIN
       :LOOP
           WHILE IX < 6
           BEGIN
               DISPLAY WS-NAME (IX : 3) ' ' WS-NAME (1 :IX) ' '
                       WS-NAME (IX :LEN)
               IF WS-NAME (IX : 1) = 'D'
                   QUIT :LOOP
               ADD 1 TO IX
           FI
           DISPLAY 'LEFT AT ' WS-NAME (IX :1)
       EPROC
