        IDENTIFICATION DIVISION.
        PROGRAM-ID. TABIND.
      * Every line indented with tabs: a tab in column 1 reaches
      * column 9, two reach column 17.
        DATA DIVISION.
        WORKING-STORAGE SECTION.
        01  IX          PIC 9 VALUE 0.
        01  TOTAL       PIC 99 VALUE 0.
        PROCEDURE DIVISION.
        MAIN-LINE SECTION.
        MAIN-START.
                PERFORM COUNT-UP
                DISPLAY 'TOTAL ' TOTAL
                STOP RUN.

        PROC COUNT-UP
        PROCBEGIN
                WHILE IX < 4
                BEGIN
                        ADD 1 TO IX
                        SELECT
                        CASE IX = 2
                        BEGIN
                                DISPLAY 'TWO'
                        OTHERWISE
                                ADD IX TO TOTAL
                                IF IX > 2
                                        DISPLAY 'ABOVE TWO ' IX
                                END-IF
                        FI
                FI
        EPROC
